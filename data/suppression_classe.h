#pragma once

#include <string>
#include <vector>

#include "data/donnees.h"
#include "data/fichier_texte.h"
#include "data/fichiers_classe.h"

namespace vimbalo {

// Where a file of a deleted class is kept: "classe.002.supprimee", then "classe.002.supprimee2"
// and so on, the same number for all the files of one deletion, never an existing name.
std::vector<std::string> noms_mis_a_l_ecart(int classe);

// Renames the files of a class out of the way (see noms_mis_a_l_ecart), so that its number can
// be given to another class without that class inheriting them. A class without files is a
// success. On failure every file renamed so far goes back and the status names the file.
WriteStatus mise_a_l_ecart_fichiers(int classe);

// Deletes class classe_courante: its files are put aside, the files of every later class move
// down one number with it (each class keeps its own pupils, options and podiums), the names
// move up in nom_classe and the class list is rewritten. classe_courante becomes 1. On failure
// every rename is undone, memory and class list stay as they were, and the status says why.
//
// Both rename under the data folder's lock, as the saves write: when it cannot be had within a
// few seconds, nothing is renamed and the status says why.
WriteStatus suppression_classe_fichiers(Donnees& d);

}  // namespace vimbalo
