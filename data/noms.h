#pragma once

#include <string>

#include "data/donnees.h"
#include "data/fichier_texte.h"

namespace vimbalo {

// "classe" + suffix of classe_courante.
std::string nom_fichier_noms(int classe);

// Reads the roster of classe_courante. A missing file is a class without pupils; a short line
// gives empty fields; lines after the 35th pupil are kept aside in lignes_noms_en_trop. A roster
// that cannot be read (a folder, a pipe, a device, an oversized or unreadable file) or an empty
// one (not even the header) also gives a class without pupils, and the status says why.
ReadStatus initialisation_noms(Donnees& d);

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
