#pragma once

// The pieces a list of pupils is read with: cells, separators, header words, names written
// "MARTIN Lucas". Used by import_eleves.cpp only.

#include <string>
#include <string_view>
#include <vector>

namespace vimbalo::import {

// Blanks (and no-break spaces, which spreadsheets put in) trimmed at both ends.
std::string_view rogne(std::string_view s);

// The cells of a line, quotes removed as spreadsheets write them ("" inside quotes is one
// quote); separator 0 gives the line as one cell, quotes removed the same way.
std::vector<std::string> cellules(std::string_view ligne, char separateur);

// The separator a line holds most of (tab, then semicolon, then comma when as many), 0 if none.
char separateur_de(std::string_view ligne);

// The words of a text, accents and case aside: "NOM Prénom" gives {"nom", "prenom"}.
std::vector<std::string> mots(std::string_view texte);

// A cell or line that is nothing but a header's words (élève(s), prénom(s), nom, enfant(s),
// liste, de...): "Élèves", "NOM Prénom", "Prénom de l'élève".
bool mots_d_entete(std::string_view texte);

// Where the surname stands in "MARTIN Lucas" or "Lucas MARTIN".
enum class Ordre { inconnu, nom_prenom, prenom_nom };

struct NomComplet {
  std::string prenom;
  std::string nom;  // empty when the text shows none
};

// A one-column line split into first name and surname: the surname is the words in capitals
// (two letters at least) before or after the first name; a header "NOM Prénom" or "Prénom NOM"
// tells the order of lines written all in capitals.
NomComplet nom_complet(std::string_view texte, Ordre ordre);

// The letters of a surname for a first name's mark: "Le Gall" gives "LEGALL".
std::u32string lettres_du_nom(std::string_view nom);

// "Ma." from the letters "MARTIN" and 2: the capital, then small letters, then a full stop.
std::string debut_du_nom(const std::u32string& lettres, std::size_t n);

}  // namespace vimbalo::import
