#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"

namespace vimbalo {

// Where a file of a deleted class is kept: "classe.002.supprimee", then "classe.002.supprimee2"
// and so on, the same number for all the files of one deletion, never an existing name.
std::vector<std::string> noms_mis_a_l_ecart(int classe);

// Renames the files of a class out of the way (see noms_mis_a_l_ecart), so that its number can
// be given to a new class without that class inheriting them. A class without files is a
// success. Refused when the class list on disk has a class of that number (created on another
// computer meanwhile).
WriteStatus mise_a_l_ecart_fichiers(int classe);

// Deletes class classe_courante: its files are put aside, the files of every later class move
// down one number with it (each class keeps every file of fichiers_de_classe), the class list
// is rewritten without it, and nom_classe takes that list. classe_courante becomes 1. Refused,
// no file changed, when the class list on disk is no longer the one in memory (its number of
// classes, the deleted class's name as read, nom_lu, else as in nom_classe); when the class is
// still at its number, nom_classe and nb_classes then take the list on disk.
//
// Both go through the journal of the classes (journal_classes.h) under the data folder's lock:
// all or nothing across a crash. When the lock cannot be had within a few seconds, nothing is
// renamed. On failure the status names the file, the reason and the state the folder is left in
// (as it was, or to be put in order by the next program that takes the lock).
WriteStatus suppression_classe_fichiers(Donnees& d,
                                        const std::optional<std::string>& nom_lu = std::nullopt);

}  // namespace vimbalo
