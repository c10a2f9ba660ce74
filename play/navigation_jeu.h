#pragma once

namespace vimbalo {

// What the play screen asks of the program around it; app/ answers. The play screen never
// opens another window itself.
class NavigationJeu {
 public:
  virtual ~NavigationJeu() = default;
  // "Quitter": ends the program at once, every window closed, no file written.
  virtual void quitter() = 0;
  // First-run marker found while loading: the play screen stops loading and hands over.
  virtual void premier_lancement() = 0;
  // "Gestion" without a master password: the play screen is unloaded, the administration opens.
  virtual void ouvrir_gestion() = 0;
  // "Gestion" with a master password: the gate opens over the play screen.
  virtual void ouvrir_porte_gestion() = 0;
  // "VOIR TES RESULTATS": the pupil results window over the play screen.
  virtual void ouvrir_resultats_eleve() = 0;
  // The pupil at the computer changes ("CHANGER DE JOUEUR", another class, "Gestion"): the
  // previous pupil's results window, if open, closes.
  virtual void fermer_resultats_eleve() = 0;
};

}  // namespace vimbalo
