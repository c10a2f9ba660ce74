#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "data/modele/donnees.h"

namespace vimbalo {

// Figures both results windows derive from the roster in memory; levels indexed 1..4.
struct statistiques_classe {
  int maxi_temps_100 = 0;
  int maxi_moyenne_multi = 0;
  int maxi_temps_multi = 0;
  int maxi_parties_100 = 0;
  int maxi_parties_multi = 0;

  std::array<int, 5> joueurs_100_niveau{};
  std::array<int, 5> joueurs_multi_niveau{};
  std::array<int, 5> moyenne_100_niveau{};
  std::array<int, 5> temps_100_niveau{};
  std::array<int, 5> nb_parties_100_niveau{};
  std::array<int, 5> moyenne_multi_niveau{};
  std::array<int, 5> temps_multi_niveau{};
  std::array<int, 5> nb_parties_multi_niveau{};

  int joueurs_100_classe = 0;
  int joueurs_multi_classe = 0;
  int moyenne_100_classe = 0;
  int temps_100_classe = 0;
  int nb_parties_100_classe = 0;
  int moyenne_multi_classe = 0;
  int temps_multi_classe = 0;
  int nb_parties_multi_classe = 0;

  // Pupils whose level is not 1 to 4 (a roster edited by hand): they have no row, and enter
  // neither the scales nor any average.
  int eleves_hors_niveaux = 0;
};

// A level from 1 to 4: the pupil has a row and counts in the figures.
bool niveau_compte(const Donnees& d, int eleve);

// The class's five weakest multiplications (indices as FaitsEleve::indice_fait), from how many
// pupils know each, were asked it and do not know it: among those asked to three pupils at least,
// or to a quarter of the class's `nb_eleves` when that is fewer, the smallest share known of
// those asked first, then the most pupils not knowing it, then in the order of the tables.
std::vector<std::size_t> moins_sues(const std::array<int, 81>& sues,
                                    const std::array<int, 81>& posees,
                                    const std::array<int, 81>& pas_sues, int nb_eleves);

void recherche_maxima(const Donnees& d, statistiques_classe& s);
void calcul_moyennes(const Donnees& d, statistiques_classe& s);

}  // namespace vimbalo
