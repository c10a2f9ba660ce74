#pragma once

#include <memory>

#include "data/faits/faits.h"
#include "data/modele/donnees.h"
#include "results/carte_faits.h"
#include "ui/label.h"
#include "ui/window.h"

namespace vimbalo {

// The pupil's map of the multiplications, as his results window shows it at `gauche`: a title,
// the 9 x 9 map with each multiplication known, slow, not known or not asked yet and the tables
// of the pupil's level lit, a one-line key, and the count of those known.
class CarteEleve {
 public:
  CarteEleve(ui::Window& fenetre, int gauche, int hauteur_ligne);

  // The map of the pupil eleve_courant of `d`, from the class's fact file as it is now.
  void affichage(const Donnees& d);

  CarteFaits carte;
  ui::Label Ecarte_titre;
  CleFaits cle;
  ui::Label Ecompte;  // «Tu connais 23 multiplications sur 45»
  // Why the map is empty, made only when the fact file or the pupil's line cannot be read.
  std::unique_ptr<ui::Label> Efaits_illisibles;
  LectureFaits faits;

 private:
  void dire(const std::string& pourquoi);
  ui::Window& fenetre_;
};

}  // namespace vimbalo
