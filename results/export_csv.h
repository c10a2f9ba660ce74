#pragma once

#include <string>

#include "data/modele/donnees.h"
#include "results/statistiques_classe.h"

namespace vimbalo {

// The class's figures for a spreadsheet: UTF-8 with a byte-order mark, ";" between fields,
// CR LF line ends, a first row of French headings, durations in seconds. One row per pupil in
// the chart's order (level 1 to 4, roster order within a level), then one row per level average
// and the class average. Like the chart, it leaves out the pupils whose level is not 1 to 4.
std::string contenu_csv(const Donnees& d, const statistiques_classe& s);

// One text cell: quoted when it holds the separator, a quote or a line break, its quotes
// doubled; after an apostrophe, the spreadsheets' mark of a text, when it would run as a formula.
std::string champ_csv(const std::string& brut);

}  // namespace vimbalo
