#pragma once

#include <array>
#include <string>

#include "data/modele/donnees.h"

namespace vimbalo::test {

// The nine roster fields of one pupil, in file order (champs_ligne_eleve).
using Eleve = std::array<std::string, 9>;

inline Eleve eleve(const Donnees& d, int e) {
  Eleve champs;
  for (std::size_t k = 0; k < champs.size(); ++k) champs[k] = (d.*champs_ligne_eleve[k])[e];
  return champs;
}

inline void poser_eleve(Donnees& d, int e, const Eleve& champs) {
  for (std::size_t k = 0; k < champs.size(); ++k) (d.*champs_ligne_eleve[k])[e] = champs[k];
}

// A turn just played, as the play screen leaves it for the end-of-turn save.
struct Tour {
  int eleve = 1;
  int niveau = 1;
  const char* nbx = "5";  // multiplications of the level
  bool jeu_100 = true;    // else Le Multi Maxi
  int bonnes = 0;
  int duree = 0;
};

inline void poser_tour(Donnees& d, const Tour& t) {
  d.eleve_courant = t.eleve;
  d.niveau_courant = t.niveau;
  d.nbx_niveau[t.niveau] = t.nbx;
  d.jeu_100 = t.jeu_100;
  d.jeu_multimaxi = !t.jeu_100;
  d.nb_bonnes_reponses = t.bonnes;
  d.duree = t.duree;
}

}  // namespace vimbalo::test
