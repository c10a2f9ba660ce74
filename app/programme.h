#pragma once

#include <memory>

#include "data/donnees.h"
#include "play/navigation_jeu.h"
#include "ui/qt_services.h"

namespace ui {
class Application;
}

namespace vimbalo {

class Fgenerale;
class Feleve;
class Fstats;

// Owns the shared data, the desktop services and the windows. Each window is created when it
// is first shown and destroyed once unloaded; the program ends when its last window goes.
class Programme : public NavigationJeu {
 public:
  explicit Programme(ui::Application& application);
  ~Programme() override;

  // Opens the play screen.
  void demarrer();
  // True when the program ended before its event loop started (first run).
  bool termine() const { return fin_demandee_; }

  void quitter() override;
  void premier_lancement() override;
  void ouvrir_gestion() override;
  void ouvrir_porte_gestion() override;
  void ouvrir_resultats_eleve() override;
  // The class statistics of classe_courante (the administration screen's "Résultats élèves").
  void ouvrir_statistiques_classe();

 private:
  void fermer_jeu();
  void fin_si_plus_de_fenetre();
  void pas_encore_disponible(const char* ecran);
  template <class Fenetre>
  void placer(Fenetre& fenetre);

  ui::Application& application_;
  ui::QtServices services_;
  Donnees donnees_;
  std::unique_ptr<Fgenerale> jeu_;
  std::unique_ptr<Feleve> feleve_;
  std::unique_ptr<Fstats> fstats_;
  bool fin_demandee_ = false;
};

}  // namespace vimbalo
