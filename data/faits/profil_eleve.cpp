#include "data/faits/profil_eleve.h"

namespace vimbalo {

bool voix_haute(const FaitsEleve* e) { return e && e->reglage("voix") == "oui"; }

ProfilAffichage profil_affichage(const FaitsEleve* e) {
  ProfilAffichage p;
  if (!e) return p;
  const auto taille = e->reglage("taille");
  p.taille = taille == "1.5" ? 1.5 : taille == "2" ? 2.0 : 1.0;
  p.espacement = e->reglage("espacement") == "oui";
  p.contraste = e->reglage("contraste") == "oui";
  const auto police = e->reglage("police");
  p.police = police == "andika"         ? Police::andika
             : police == "opendyslexic" ? Police::opendyslexic
                                        : Police::normale;
  return p;
}

}  // namespace vimbalo
