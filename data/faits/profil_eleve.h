#pragma once

#include "data/faits/faits.h"

namespace vimbalo {

// «Lire les questions à voix haute»: the pupil's setting "voix" is "oui".
bool voix_haute(const FaitsEleve* e);

// The letter shapes a pupil reads best.
enum class Police { normale, andika, opendyslexic };

// A pupil's display profile, from his line of the fact file: the question's size (1, 1.5 or 2
// times), wider letter spacing, high contrast, the letter shapes. Unknown values are the normal
// display.
struct ProfilAffichage {
  double taille = 1.0;
  bool espacement = false;
  bool contraste = false;
  Police police = Police::normale;
  bool normal() const {
    return taille == 1.0 && !espacement && !contraste && police == Police::normale;
  }
  bool operator==(const ProfilAffichage&) const = default;
};
ProfilAffichage profil_affichage(const FaitsEleve* e);

}  // namespace vimbalo
