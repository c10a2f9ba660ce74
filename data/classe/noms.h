#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"

namespace vimbalo {

// Reads the roster of classe_courante. A missing file is a class without pupils; a short line
// gives empty fields; lines after the 35th pupil are kept aside in lignes_noms_en_trop. A roster
// that cannot be read (a folder, a pipe, a device, an oversized or unreadable file) or an empty
// one (not even the header) also gives a class without pupils, and the status says why.
ReadStatus initialisation_noms(Donnees& d);

// The nine fields of a pupil line as stored or decoded (a comma is the same byte in both), split
// as initialisation_noms splits them: anything after a ninth comma is dropped, a short line
// leaves the last fields empty.
std::array<std::string, champs_ligne_eleve.size()> champs_de_ligne(std::string_view ligne);

// Field 1 of a pupil line: the first name.
std::string_view prenom_de_ligne(std::string_view ligne);

// Pupil lines of the roster last read, those kept aside included: more than max_eleves_classe
// is more than the screens can show.
int nb_lignes_eleves(const Donnees& d);

// The roster as sauvegarde_noms lays it out (fields as held, then the lines kept aside), or why
// it cannot be written.
FileContent contenu_noms(const Donnees& d);

// The administration screen's writer: empty statistics become "0" in memory, then every field
// is written as held.
WriteStatus sauvegarde_noms(Donnees& d);

}  // namespace vimbalo
