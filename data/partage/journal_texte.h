#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/partage/journal_classes.h"

namespace vimbalo {

// The journal's text (its lines are described in journal_classes.h): the plan from stage
// `premiere_etape` on, as it is written.
FileContent contenu_du_journal(const PlanClasses& plan, std::size_t premiere_etape);

// The plan of a journal's lines, or nullopt when they are not a whole journal. Whether its names
// may be run is refus_du_plan's to say.
std::optional<PlanClasses> lire_plan(const std::vector<std::string>& lignes);

}  // namespace vimbalo
