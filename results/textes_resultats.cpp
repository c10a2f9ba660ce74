#include "results/textes_resultats.h"

#include <cstdio>
#include <string_view>

#include "data/fichiers/nombres.h"
#include "data/fichiers/utf8.h"

namespace vimbalo {

namespace {

// Leading and trailing blanks of a stored first name or class name do not belong in a file name.
std::string sans_blancs(const std::string& texte) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string duree_en_minutes(long secondes) {
  const long m = secondes / 60;
  const long s = secondes % 60;
  if (m == 0) return "0 mn " + nombre_signe(s) + " s";
  return nombre_signe(m) + " mn " + nombre_signe(s) + " s";
}

std::string texte_100(long pourcentage, long secondes) {
  return nombre_signe(pourcentage) + " % en " + duree_en_minutes(secondes);
}

std::string texte_multi(long nombre, long secondes) {
  return nombre_signe(nombre) + " X en " + duree_en_minutes(secondes);
}

std::string duree_ligne(long secondes) {
  const long m = secondes / 60;
  const long s = secondes % 60;
  if (m == 0) return "0'" + nombre_signe(s);
  return nombre_signe(m) + "'" + nombre_signe(s);
}

namespace {

std::string apres_deux_points(long secondes) {
  const long m = secondes / 60;
  const long s = secondes % 60;
  if (m == 0) return " : 0'" + nombre_signe(s) + "''";
  return " : " + nombre_signe(m) + "'" + nombre_signe(s) + "''";
}

}  // namespace

std::string duree_niveau(int niveau, long secondes) {
  return "moyenne niveau " + nombre_signe(niveau) + apres_deux_points(secondes);
}

std::string duree_classe(long secondes) { return "moyenne classe" + apres_deux_points(secondes); }

std::string ligne_niveau(int niveau, long valeur, const std::string& suffixe) {
  return "moyenne niveau " + nombre_signe(niveau) + " : " + nombre_signe(valeur) + suffixe;
}

std::string ligne_classe(long valeur, const std::string& suffixe) {
  return "moyenne classe : " + nombre_signe(valeur) + suffixe;
}

std::string texte_hors_niveaux(int nombre) {
  if (nombre <= 0) return {};
  if (nombre == 1) return "1 élève n'est pas compté : son niveau n'est pas entre 1 et 4.";
  return std::to_string(nombre) +
         " élèves ne sont pas comptés : leur niveau n'est pas entre 1 et 4.";
}

std::string imprime_le(int jour_semaine, int jour, int mois, int annee, double secondes) {
  static const char* const jours[] = {"dimanche", "lundi",    "mardi", "mercredi",
                                      "jeudi",    "vendredi", "samedi"};
  static const char* const mois_[] = {"janvier",   "février", "mars",     "avril",
                                      "mai",       "juin",    "juillet",  "août",
                                      "septembre", "octobre", "novembre", "décembre"};
  const long minutes = secondes > 0 ? static_cast<long>(secondes) / 60 : 0;
  char heure[32];
  std::snprintf(heure, sizeof heure, "%ldh%02ld", (minutes / 60) % 24, minutes % 60);
  std::string texte = "Imprimé le ";
  if (jour_semaine >= 1 && jour_semaine <= 7) texte += std::string(jours[jour_semaine - 1]) + " ";
  texte += std::to_string(jour) + " ";
  if (mois >= 1 && mois <= 12) texte += std::string(mois_[mois - 1]) + " ";
  return texte + std::to_string(annee) + " à " + heure;
}

std::string horodatage(int annee, int mois, int jour, double secondes) {
  const long minutes = secondes > 0 ? static_cast<long>(secondes) / 60 : 0;
  char texte[96];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d %02ldh%02ld", annee, mois, jour,
                (minutes / 60) % 24, minutes % 60);
  return texte;
}

namespace {

// A file name holds at most 255 bytes on the usual file systems: the name part gives way, so
// that the date, a « (999) » of a name already taken and the extension always fit.
constexpr std::size_t octets_nom_fichier = 255 - std::string_view(" (999).pdf").size();

std::string nom_de_fichier(const std::string& debut, const std::string& nom,
                           const std::string& quand) {
  std::string partie = sans_blancs(nom);
  const std::string points = "…";
  const std::size_t fixe = debut.size() + 1 + quand.size();
  if (fixe + partie.size() > octets_nom_fichier) {
    const std::size_t place =
        octets_nom_fichier > fixe + points.size() ? octets_nom_fichier - fixe - points.size() : 0;
    partie = sans_blancs(std::string(coupe_utf8(partie, place))) + points;
  }
  return debut + partie + " " + quand;
}

}  // namespace

std::string nom_document_eleve(const std::string& prenom, const std::string& quand) {
  return nom_de_fichier("Vimbalo résultats ", prenom, quand);
}

std::string nom_document_classe(const std::string& classe, const std::string& quand) {
  return nom_de_fichier("Vimbalo statistiques ", classe, quand);
}

std::string nom_export_classe(const std::string& classe, const std::string& quand) {
  return nom_de_fichier("Vimbalo classe ", classe, quand);
}

}  // namespace vimbalo
