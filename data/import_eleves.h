#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

// A list of pupils brought from a text file a teacher prepared: one first name per line, or a
// table (a spreadsheet saved as text) whose header names a first-name column and, optionally, a
// level column. Nothing here writes: the administration screen shows what would be added and what
// is refused, and adds the pupils once the teacher confirms.

// Larger than any list of pupils; a bigger file is not one.
inline constexpr std::size_t max_octets_import = std::size_t{1} << 20;

struct EleveImporte {
  int ligne = 0;  // in the file, from 1
  std::string prenom;
  std::string niveau = "1";  // "1" to "4"
};

struct LigneRefusee {
  int ligne = 0;
  std::string texte;   // the line's first name (or the whole line) as read, blanks trimmed
  std::string raison;  // "déjà dans la classe", "deux fois dans le fichier (ligne 3)", ...
};

struct AnalyseImport {
  // Why nothing can be taken from the file at all ("le fichier est vide", "aucune colonne
  // « Prénom » dans la première ligne"); empty when the lines were read.
  std::string refus;
  std::string encodage;        // "UTF-8", "UTF-8 avec marque d'ordre", "Windows-1252"
  char separateur = 0;         // ';', ',' or '\t'; 0 for one first name per line
  bool entete = false;         // the first line names the columns
  std::string colonne_prenom;  // the header's names of the columns used, as written
  std::string colonne_niveau;
  std::vector<EleveImporte> ajouts;
  std::vector<LigneRefusee> refusees;
};

// The text of a file, in UTF-8: UTF-8 with or without byte-order mark, else Windows-1252.
// `encodage` says which.
std::string texte_import(std::string_view octets, std::string& encodage);

// Reads a file's bytes against the pupils already in the class (their first names, compared
// exactly, as "Valider" compares them): each line is added or refused with its reason; the
// refusals are empty lines, a first name the roster cannot hold, one already in the class or
// already earlier in the file, a level other than 1 to 4, and every pupil beyond `max_eleves`.
AnalyseImport analyse_import(std::string_view octets, const std::vector<std::string>& prenoms,
                             int max_eleves);

// "accents aside, case aside": "Prénom de l'élève" gives "prenom de l'eleve".
std::string forme_simple(std::string_view texte);

}  // namespace vimbalo
