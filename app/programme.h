#pragma once

#include <memory>

#include "admin/navigation_gestion.h"
#include "admin/navigation_porte.h"
#include "data/modele/donnees.h"
#include "play/navigation_jeu.h"
#include "ui/qt_services.h"
#include "ui/qt_speech.h"

class QTimer;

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
  bool termine() const { return etat_ == Etat::fin; }

  void quitter() override;
  void premier_lancement() override;
  void ouvrir_gestion() override;
  void ouvrir_gestion_classe(int classe) override;
  void ouvrir_porte_gestion() override;
  void ouvrir_resultats_eleve() override;
  void fermer_resultats_eleve() override;
  void retour_au_jeu() override;
  // The class statistics of classe_courante (the administration screen's "Résultats élèves").
  void ouvrir_statistiques_classe() override;
  void ouvrir_a_propos() override;

  // How long the play screen stays idle after its first frame before what the administration
  // screen's first visit loads is loaded.
  static constexpr int delai_prechargement_ms = 400;

 private:
  void premier_lancement_gestion();
  std::unique_ptr<Finstit> creation_gestion();
  void prechargement_gestion();
  // The administration screen over the play screen; `classe_de_la_porte` is the class named at
  // the gate (0 from the play screen straight).
  void ouverture_gestion(int classe_de_la_porte);
  void fermer_gestion();
  void fermer_jeu();
  void fermer_jeu_apres_gestion();
  void fin_si_plus_de_fenetre();

  // How a window opens over another one.
  struct Ouverture {
    // Asked again while it is open, the window only comes to the front; else it is built afresh.
    bool devant_si_ouverte = false;
    // A click on the window below does not hide it.
    bool reste_devant = false;
    // Its scale when no window is below it; 0 keeps the scale it is designed at.
    double echelle_seule = 0;
  };
  // The one way a window opens over another (`dessous`, or none): built with the shared data and
  // the services (and `navigation`, for a window that asks the program for more), at the scale
  // of the window below, loaded, in the middle of that window's screen, shown, then activated;
  // unloaded, it is destroyed, and the program ends if it was the last window.
  template <class Fenetre, class... Navigation>
  void ouvrir_au_dessus(std::unique_ptr<Fenetre>& fenetre, const ui::Window* dessous,
                        const Ouverture& o, Navigation&... navigation);

  ui::Application& application_;
  ui::QtServices services_;
  // The voice of the questions read aloud: its engine comes up after the play screen's first
  // frame, once for the whole run.
  ui::QtSpeech voix_;
  Donnees donnees_;
  std::unique_ptr<Fgenerale> jeu_;
  std::unique_ptr<Feleve> feleve_;
  std::unique_ptr<Fstats> fstats_;
  std::unique_ptr<Finstit> gestion_;
  std::unique_ptr<fapropos> apropos_;
  std::unique_ptr<Fmotdepassem> porte_;
  // Fires once the play screen has been idle a moment after its first frame.
  std::unique_ptr<QTimer> prechargement_;
  // Where the program stands between its screens.
  enum class Etat {
    // Everyday: windows open and close as they are asked to.
    courant,
    // The play screen found no class while it loaded: the first run starts once its load is over.
    premier_lancement_demande,
    // The first run's administration screen is open, modal: whichever way it is left, the
    // program tells the teacher to restart and ends.
    premier_lancement,
    // "Retour au jeu": the administration screen goes, and the play screen loads again.
    retour_au_jeu,
    // The program ends: no window opens any more.
    fin,
  };
  Etat etat_ = Etat::courant;
  // The play screen is hidden, waiting for the administration screen's first frame to go.
  bool jeu_apres_gestion_ = false;
  // The scale the administration screen showed at, for the next one to be built at.
  double echelle_gestion_ = 0;
};

}  // namespace vimbalo
