#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

// A list of pupils brought from a text file a teacher prepared: one first name per line
// ("Lucas", "MARTIN Lucas"), or a table (a spreadsheet saved as text, the school register's
// export) whose header names a first-name column and, optionally, a surname and a level column.
// Nothing here writes: the administration screen shows what would be added and what is refused,
// and adds the pupils the teacher keeps once he confirms.

// Larger than any list of pupils; a bigger file is not one.
inline constexpr std::size_t max_octets_import = std::size_t{1} << 20;

// The most school years («CE2», «CM1») one file may hold, each given a level in the preview.
inline constexpr std::size_t max_annees_import = 6;

struct EleveImporte {
  int ligne = 0;             // in the file, from 1
  std::string prenom;        // as the roster will hold it
  std::string niveau = "1";  // "1" to "4"; for a school year, the level chosen for it
  int annee = -1;            // its school year in AnalyseImport::annees, -1 for none
  std::string remarque;      // why the first name is not the file's: "« Lucas » deux fois..."
};

struct LigneRefusee {
  int ligne = 0;
  std::string texte;   // the line's first name (or the whole line) as read, blanks trimmed
  std::string raison;  // "déjà dans la classe", "deux fois dans le fichier (ligne 3)", ...
};

// A value of the level column that is a school year, not a level: the pupils it has and the
// level they get (the teacher chooses it; "1" at first).
struct AnneeScolaire {
  std::string valeur;  // as first written in the file: "CE2"
  int nb_eleves = 0;
  std::string niveau = "1";
};

struct LigneDeTitre {
  int ligne = 0;
  std::string texte;
};

struct AnalyseImport {
  // Why nothing can be taken from the file at all ("le fichier est vide", "aucune colonne
  // « Prénom » dans la première ligne"); empty when the lines were read.
  std::string refus;
  std::string encodage;        // "UTF-8", "UTF-8 avec marque d'ordre", "Windows-1252"
  char separateur = 0;         // ';', ',' or '\t'; 0 for one first name per line
  bool entete = false;         // a line names the columns
  std::string colonne_prenom;  // the header's names of the columns used, as written
  std::string colonne_nom;
  std::string colonne_niveau;
  std::vector<LigneDeTitre> titres;  // lines above the header, skipped
  int lignes_vides = 0;              // blank lines and empty rows, skipped
  std::vector<AnneeScolaire> annees;
  std::vector<EleveImporte> ajouts;
  std::vector<LigneRefusee> refusees;
};

// The text of a file, in UTF-8: UTF-8 with or without byte-order mark, else Windows-1252.
// `encodage` says which.
std::string texte_import(std::string_view octets, std::string& encodage);

// Reads a file's bytes against the pupils already in the class: each line is added or refused
// with its reason. A first name follows the rule of "Valider" (refus_prenom); two pupils with the
// same first name are told apart by the start of their surname when the file gives one, else the
// second is refused; a level other than 1 to 4 is refused unless the column holds school years;
// every pupil beyond `max_eleves` is refused.
AnalyseImport analyse_import(std::string_view octets, const std::vector<std::string>& prenoms,
                             int max_eleves);

// The pupils to add: those of `ajouts` whose tick (`gardes`, one per pupil, missing ones kept) is
// on, each with the level chosen for his school year.
std::vector<EleveImporte> eleves_gardes(const AnalyseImport& a, const std::vector<bool>& gardes);

// "accents aside, case aside": "Prénom de l'élève" gives "prenom de l'eleve".
std::string forme_simple(std::string_view texte);

}  // namespace vimbalo
