#pragma once

#include <string>

#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"

namespace vimbalo {

// Reads the options of classe_courante, tables_niveau included. What a missing or short file
// cannot give takes a playable default (5 multiplications, 5 seconds, every table); so does
// everything when the file cannot be read (a folder, a pipe, a device, an oversized or
// unreadable file), and the status then says why.
ReadStatus initialisation_options(Donnees& d);

// The master-password gate's reading: lines 1 to 22 only, table flags left as they are.
ReadStatus lecture_options_classe(Donnees& d);

// The 32 lines of the options file of classe_courante, or why one cannot be stored.
FileContent contenu_parametres_du_jeu(const Donnees& d);

// Rewrites the options file of classe_courante (32 lines).
WriteStatus sauvegarde_parametres_du_jeu(const Donnees& d);

// First-run defaults (the data half of init_parametres_du_jeu): levels 1..5 at "5" and "5",
// no master password, no pupil password, clock on. Table flags are left as they are.
void parametres_premier_lancement(Donnees& d);

// Rebuilds tables_niveau from the table flags.
void calcul_tables_niveau(Donnees& d);

}  // namespace vimbalo
