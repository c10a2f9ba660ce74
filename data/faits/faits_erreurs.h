#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/faits/faits.h"
#include "data/faits/tirage_erreurs.h"
#include "data/modele/tentative.h"

namespace vimbalo {

// A known multiplication not asked for this many days comes back in «Mes erreurs» for review.
inline constexpr int jours_avant_revision = 7;

// The multiplications of a level's tables (tables[k] == k for each table k asked), a = 1 to 9,
// each with its standing for «Mes erreurs» from the pupil's line (nullptr: a pupil never asked):
// not known, right but slow, right and quick but to be confirmed, known but last asked
// jours_avant_revision days or more before `aujourd_hui` (dates as 20261224), known, never asked.
std::vector<Candidat> candidats_erreurs(const FaitsEleve* eleve, const std::array<int, 10>& tables,
                                        int seuil, int aujourd_hui);
// The same for the multiplications a level asks, as faits_du_niveau gives them.
std::vector<Candidat> candidats_erreurs(const FaitsEleve* eleve,
                                        const std::vector<Multiplication>& faits, int seuil,
                                        int aujourd_hui);

// How many multiplications the turn's attempts made known that were not known before them.
int faits_devenus_sus(const FaitsEleve* avant, const std::vector<Tentative>& tentatives, int seuil);

// Whole days from one date to another (dates as 20261224); nullopt when one is not a real day.
std::optional<int> jours_entre(int de, int a);

}  // namespace vimbalo
