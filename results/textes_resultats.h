#pragma once

#include <string>

namespace vimbalo {

// The figures of the results windows as they are written on screen. Numbers are blank-led
// (" 85"), durations are whole seconds.

// Pupil results: «0 mn  42 s», « 1 mn  5 s».
std::string duree_en_minutes(long secondes);
// « 85 % en  1 mn  5 s»
std::string texte_100(long pourcentage, long secondes);
// « 23 X en 0 mn  48 s»
std::string texte_multi(long nombre, long secondes);

// Class chart: a row's duration «0' 42», « 1' 5».
std::string duree_ligne(long secondes);
// «moyenne niveau  2 :  1' 5''», «moyenne niveau  1 : 0' 42''»
std::string duree_niveau(int niveau, long secondes);
// «moyenne classe :  1' 5''», «moyenne classe : 0' 42''»
std::string duree_classe(long secondes);
// «moyenne niveau  1 :  85%»
std::string ligne_niveau(int niveau, long valeur, const std::string& suffixe);
// «moyenne classe :  85%»
std::string ligne_classe(long valeur, const std::string& suffixe);

// The pupils the class chart leaves out: «2 élèves ne sont pas comptés : leur niveau n'est pas
// entre 1 et 4.»; "" for none.
std::string texte_hors_niveaux(int nombre);

// The heading of a printed page: «Imprimé le jeudi 24 décembre 2026 à 10h32», from the day of
// the week (1 = Sunday), the date and the time of day in seconds since midnight.
std::string imprime_le(int jour_semaine, int jour, int mois, int annee, double secondes);

// Names of the files a results window writes into the documents folder, from the date and time
// of day (seconds since midnight): "Vimbalo résultats Léa 2026-12-24 10h32". A name too long for
// a file name is cut, with "…", so that the whole name fits in 255 bytes with « (999).pdf ».
std::string horodatage(int annee, int mois, int jour, double secondes);
std::string nom_document_eleve(const std::string& prenom, const std::string& horodatage);
std::string nom_document_classe(const std::string& classe, const std::string& horodatage);
std::string nom_export_classe(const std::string& classe, const std::string& horodatage);

}  // namespace vimbalo
