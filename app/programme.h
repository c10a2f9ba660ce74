#pragma once

#include <memory>

#include "admin/navigation_porte.h"
#include "data/donnees.h"
#include "play/navigation_jeu.h"
#include "ui/qt_services.h"

namespace ui {
class Application;
}

namespace vimbalo {

class Fgenerale;
class Fmotdepassem;

// Owns the shared data, the desktop services and the windows. Each window is created when it
// is first shown and destroyed once unloaded; the program ends when its last window goes.
class Programme : public NavigationJeu, public NavigationPorte {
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

 private:
  void fermer_jeu();
  void fermer_porte();
  void fin_si_plus_de_fenetre();
  void pas_encore_disponible(const char* ecran);

  ui::Application& application_;
  ui::QtServices services_;
  Donnees donnees_;
  std::unique_ptr<Fgenerale> jeu_;
  std::unique_ptr<Fmotdepassem> porte_;
  bool fin_demandee_ = false;
};

}  // namespace vimbalo
