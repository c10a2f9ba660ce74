#pragma once

#include <string>
#include <vector>

#include "data/donnees.h"
#include "data/fichier_texte.h"

namespace vimbalo {

// "record" + last character of the current pupil's level + class suffix.
std::string nom_fichier_records(const Donnees& d);

// Loads the podium of the current pupil's level. A missing file is created empty (only that
// one: the other levels' files are never touched); the status tells when that creation failed,
// the places are then empty in memory all the same. A short file or a line without a comma
// gives empty places for what cannot be read.
WriteStatus initialisation_records(Donnees& d);

// The podium in memory from the lines of a record file as read (none: every place empty).
void lecture_podiums(Donnees& d, const std::vector<std::string>& lignes);

// Ranks the turn just played into the podium in memory; returns the place won, 0 for none.
// "Le 100 %": only a turn at 100 % (pourcentage_reussite), strictly faster than the place.
int classement_100(Donnees& d);
// "Le Multi Maxi": strictly more right answers than the place.
int classement_multi(Donnees& d);

// "tu es premier!", "tu es deuxième!", "tu es troisième!" ("" for 0).
std::string message_place_100(int place);
// "tu es premier!", "tu es second!", "tu es troisième!" ("" for 0).
std::string message_place_multi(int place);

// The 8 lines of the record file of the current pupil's level, or why they cannot be written.
FileContent contenu_records(const Donnees& d);

// Rewrites the record file of the current pupil's level.
WriteStatus sauvegarde_records(const Donnees& d);

}  // namespace vimbalo
