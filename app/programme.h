#pragma once

#include <memory>

#include "admin/navigation_gestion.h"
#include "admin/navigation_porte.h"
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
class Finstit;
class fapropos;
class Fmotdepassem;

// Owns the shared data, the desktop services and the windows. Each window is created when it
// is first shown and destroyed once unloaded; the program ends when its last window goes.
class Programme : public NavigationJeu, public NavigationGestion, public NavigationPorte {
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
  void fermer_resultats_eleve() override;
  void retour_au_jeu() override;
  // The class statistics of classe_courante (the administration screen's "Résultats élèves").
  void ouvrir_statistiques_classe() override;
  void ouvrir_a_propos() override;

 private:
  void premier_lancement_gestion();
  std::unique_ptr<Finstit> creation_gestion();
  void fermer_gestion();
  void fermer_jeu();
  void fermer_jeu_apres_gestion();
  void fermer_porte();
  void fin_si_plus_de_fenetre();
  template <class Fenetre>
  void placer(Fenetre& fenetre);

  ui::Application& application_;
  ui::QtServices services_;
  Donnees donnees_;
  std::unique_ptr<Fgenerale> jeu_;
  std::unique_ptr<Feleve> feleve_;
  std::unique_ptr<Fstats> fstats_;
  std::unique_ptr<Finstit> gestion_;
  std::unique_ptr<fapropos> apropos_;
  std::unique_ptr<Fmotdepassem> porte_;
  bool fin_demandee_ = false;
  // The first run is under way: the administration screen is modal, and whichever way it is
  // left the program tells the teacher to restart and ends.
  bool premier_lancement_demande_ = false;
  bool premier_lancement_en_cours_ = false;
  bool retour_demande_ = false;
  // The play screen is hidden, waiting for the administration screen's first frame to go.
  bool jeu_apres_gestion_ = false;
  // The scale the administration screen showed at, for the next one to be built at.
  double echelle_gestion_ = 0;
};

}  // namespace vimbalo
