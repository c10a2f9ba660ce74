#pragma once

#include "data/modele/donnees.h"

namespace vimbalo {

// R(nb_bonnes_reponses x 100 / nbx_niveau(niveau_courant)); 0 when that number of
// multiplications is 0, empty or not a number.
int pourcentage_reussite(const Donnees& d);

// Updates the running statistics of eleve_courant for the game just played (memory only).
void mise_a_jour_statistiques(Donnees& d);

}  // namespace vimbalo
