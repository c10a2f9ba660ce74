#pragma once

namespace vimbalo {

// What the administration screen asks of the program around it; app/ answers. The screen never
// opens another window itself.
class NavigationGestion {
 public:
  virtual ~NavigationGestion() = default;
  // "Retour au jeu", once the class is saved: the administration screen goes and the play
  // screen loads again from scratch.
  virtual void retour_au_jeu() = 0;
  // "Quitter le programme": ends the program, every window closed.
  virtual void quitter() = 0;
  // "Résultats élèves", once the class is saved: the class statistics window over this screen.
  virtual void ouvrir_statistiques_classe() = 0;
  // "A propos de...": the about window over this screen.
  virtual void ouvrir_a_propos() = 0;
};

}  // namespace vimbalo
