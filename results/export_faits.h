#pragma once

#include <string>

#include "data/faits/faits.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// The fact rows of the class's spreadsheet, after its figures: a blank row, a heading row, then
// one row per pupil of the roster and multiplication asked at least once (tables in order):
// pupil; multiplication ("7 x 8"); asked; right; last times (the last five attempts, seconds
// with a decimal comma, "faux", "temps écoulé"); state. Same separator and line ends as
// contenu_csv. Nothing at all when no pupil of the roster has a multiplication asked.
std::string lignes_csv_faits(const Donnees& d, const FichierFaits& faits);

// The word of a state, as the export and the keys write it.
const char* nom_etat(EtatFait etat);

}  // namespace vimbalo
