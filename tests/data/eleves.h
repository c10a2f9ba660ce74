#pragma once

#include <array>
#include <string>

#include "data/donnees.h"

namespace vimbalo::test {

// The nine roster fields of one pupil, in file order.
using Eleve = std::array<std::string, 9>;

inline constexpr std::array<std::array<std::string, 36> Donnees::*, 9> champs_eleve{
    &Donnees::prenom,         &Donnees::mot_de_passe_eleve, &Donnees::niveau_eleve,
    &Donnees::nb_parties_100, &Donnees::nb_parties_multi,   &Donnees::moyenne_100,
    &Donnees::temps_100,      &Donnees::moyenne_multi,      &Donnees::temps_multi,
};

inline Eleve eleve(const Donnees& d, int e) {
  Eleve champs;
  for (std::size_t k = 0; k < champs.size(); ++k) champs[k] = (d.*champs_eleve[k])[e];
  return champs;
}

inline void poser_eleve(Donnees& d, int e, const Eleve& champs) {
  for (std::size_t k = 0; k < champs.size(); ++k) (d.*champs_eleve[k])[e] = champs[k];
}

}  // namespace vimbalo::test
