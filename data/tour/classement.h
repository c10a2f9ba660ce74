#pragma once

#include <string>

#include "data/modele/donnees.h"

namespace vimbalo {

// Ranks the turn just played into the podium in memory; returns the place won, 0 for none.
// "Le 100 %": only a turn at 100 % (pourcentage_reussite), strictly faster than the place.
int classement_100(Donnees& d);
// "Le Multi Maxi": strictly more right answers than the place.
int classement_multi(Donnees& d);

// "tu es premier!", "tu es deuxième!", "tu es troisième!" ("" for 0).
std::string message_place_100(int place);
// "tu es premier!", "tu es second!", "tu es troisième!" ("" for 0).
std::string message_place_multi(int place);

}  // namespace vimbalo
