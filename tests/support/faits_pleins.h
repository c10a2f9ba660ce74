#pragma once

#include <functional>
#include <utility>

#include "data/faits/faits.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"

namespace vimbalo::test {

// The fact file of class 1 where each of the class's pupils met every multiplication `essais`
// times, each attempt the one `essai(eleve, a, b, k)` gives, all on 24 December 2026.
inline void ecrire_faits_pleins(const Donnees& d, int essais,
                                const std::function<Essai(int, int, int, int)>& essai) {
  FichierFaits f;
  for (int e = 1; e <= d.nb_eleves; ++e) {
    FaitsEleve eleve;
    eleve.prenom = d.prenom[static_cast<std::size_t>(e)];
    for (int b = 1; b <= 9; ++b)
      for (int a = 1; a <= 9; ++a)
        for (int k = 0; k < essais; ++k) eleve.fait(a, b).ajouter(essai(e, a, b, k), 20261224);
    f.lignes.push_back({{}, std::move(eleve)});
  }
  write_file(contenu_faits(1, f));
}

}  // namespace vimbalo::test
