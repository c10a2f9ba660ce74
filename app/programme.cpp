#include "app/programme.h"

#include <QPixmapCache>
#include <QThreadPool>
#include <algorithm>
#include <optional>
#include <string>

#include "admin/fapropos.h"
#include "admin/finstit.h"
#include "admin/fmotdepassem.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "results/feleve.h"
#include "results/fstats.h"
#include "ui/application.h"
#include "ui/window.h"
#include "vimbalo/version.h"

namespace vimbalo {

Programme::Programme(ui::Application& application) : application_(application) {
  // Qt paints the stretched pictures of large frames (the administration screen's) with threads
  // of its global pool, which ended after 30 s idle and were started again, more of them, at the
  // next visits. One such thread, started once and kept, does that work for the whole program.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  // The style keeps pictures of the controls it has drawn, named after their colours: a screen
  // opened again has colours of its own, and its pictures were kept besides those of every earlier
  // visit, up to 10 MB. The pictures in use stay (the least recently used go first), far within
  // 2 MB; those of the screens gone go sooner.
  QPixmapCache::setCacheLimit(2048);
}

Programme::~Programme() = default;

void Programme::demarrer() {
  jeu_ = std::make_unique<Fgenerale>(donnees_, services_.services(), *this);
  jeu_->set_scale(ui::Application::fitting_scale(jeu_->width(), jeu_->height()));
  jeu_->on_unload([this] { fermer_jeu(); });
  jeu_->Form_Load();
  if (premier_lancement_demande_) {
    premier_lancement_demande_ = false;
    premier_lancement_gestion();
    return;
  }
  if (!fin_demandee_ && jeu_) {
    jeu_->center_on_screen();
    jeu_->show();
  }
}

void Programme::quitter() {
  fin_demandee_ = true;
  if (premier_lancement_en_cours_) {
    if (gestion_) gestion_->unload();
    return;
  }
  if (jeu_) jeu_->hide();
  if (gestion_) gestion_->hide();
  application_.quit();
}

// The play screen stops in the middle of its load; the first run goes on once it has returned.
void Programme::premier_lancement() {
  premier_lancement_demande_ = true;
  if (jeu_) jeu_->hide();
}

void Programme::premier_lancement_gestion() {
  jeu_.reset();
  premier_lancement_en_cours_ = true;
  donnees_.premier_lancement = true;
  gestion_ = creation_gestion();
  gestion_->Form_Load();
  gestion_->center_on_screen();
  ui::post([this] {
    if (gestion_ && !gestion_->unloaded()) gestion_->Form_Activate();
  });
  gestion_->show_modal();
  gestion_.reset();
  premier_lancement_en_cours_ = false;
  services_.services().messages.show(
      {"La première initialisation de Vimbalo est terminée.\n"
       "Vous devez maintenant redémarrer le programme.",
       "Attention!", ui::Icon::critical, ui::Buttons::ok, ui::Answer::ok});
  fin_demandee_ = true;
  application_.quit();
}

std::unique_ptr<Finstit> Programme::creation_gestion() {
  // From the second visit on, the screen is built at the scale it showed at.
  std::optional<ui::InitialScale> echelle;
  if (echelle_gestion_ > 0) echelle.emplace(echelle_gestion_);
  auto gestion = std::make_unique<Finstit>(donnees_, services_.services(), *this);
  // Designed for 800 x 600; larger screens get it a little larger, never more than fits.
  const double tient = ui::Application::fitting_scale(gestion->width(), gestion->height());
  echelle_gestion_ = std::min(tient, std::max(1.0, tient * 0.7));
  gestion->set_scale(echelle_gestion_);
  return gestion;
}

// The play screen stays until the administration screen's first frame is on the screen, over
// it: neither hiding it nor freeing it delays that frame. Asked again meanwhile (a second click
// on the play screen), the administration screen only comes to the front.
void Programme::ouvrir_gestion() {
  if (gestion_ && !gestion_->unloaded()) {
    gestion_->show();
    return;
  }
  gestion_ = creation_gestion();
  gestion_->on_unload([this] { fermer_gestion(); });
  gestion_->Form_Load();
  if (gestion_->unloaded()) {
    if (jeu_) jeu_->unload();
    return;
  }
  gestion_->center_on_screen();
  if (jeu_) {
    jeu_apres_gestion_ = true;
    gestion_->after_next_frame([this] { fermer_jeu_apres_gestion(); });
  }
  gestion_->show();
  ui::post([this] {
    if (gestion_ && !gestion_->unloaded()) gestion_->Form_Activate();
  });
}

void Programme::fermer_jeu_apres_gestion() {
  if (!jeu_apres_gestion_) return;
  jeu_apres_gestion_ = false;
  if (jeu_) jeu_->unload();
}

// The gate opens over the play screen; "Gestion" again only brings it to the front, in the step
// it is in.
void Programme::ouvrir_porte_gestion() {
  if (porte_ && !porte_->unloaded()) {
    porte_->show();
    return;
  }
  porte_ = std::make_unique<Fmotdepassem>(donnees_, services_.services(), *this);
  porte_->on_unload([this] { fermer_porte(); });
  porte_->Form_Load();
  // As large as the play screen it stands over.
  if (jeu_) porte_->set_scale(jeu_->scale());
  // A click on the play screen must not hide the gate behind it.
  if (jeu_) porte_->stay_above(*jeu_);
  porte_->center_on_screen();
  porte_->show();
}

// A results window sits over the play screen, at its scale, in the middle of its screen.
template <class Fenetre>
void Programme::placer(Fenetre& fenetre) {
  fenetre.set_scale(jeu_ ? jeu_->scale()
                         : ui::Application::fitting_scale(disposition::largeur_fenetre,
                                                          disposition::hauteur_fenetre));
  fenetre.Form_Load();
  if (jeu_)
    fenetre.center_on_screen_of(*jeu_);
  else
    fenetre.center_on_screen();
  fenetre.show();
  fenetre.Form_Activate();
}

// Opened again, the window is built afresh: it shows the turn just played.
void Programme::ouvrir_resultats_eleve() {
  feleve_ = std::make_unique<Feleve>(donnees_, services_.services());
  feleve_->on_unload([this] {
    feleve_.reset();
    fin_si_plus_de_fenetre();
  });
  placer(*feleve_);
}

void Programme::fermer_resultats_eleve() {
  if (feleve_) feleve_->unload();
}

void Programme::ouvrir_statistiques_classe() {
  fstats_ = std::make_unique<Fstats>(donnees_, services_.services());
  fstats_->on_unload([this] {
    fstats_.reset();
    fin_si_plus_de_fenetre();
  });
  placer(*fstats_);
}

void Programme::retour_au_jeu() {
  if (!gestion_) return;
  retour_demande_ = !premier_lancement_en_cours_;
  gestion_->unload();
}

// Opened again while it is open, the about window only comes to the front.
void Programme::ouvrir_a_propos() {
  if (apropos_ && !apropos_->unloaded()) {
    apropos_->show();
    return;
  }
  apropos_ = std::make_unique<fapropos>(donnees_, services_.services());
  apropos_->on_unload([this] {
    apropos_.reset();
    fin_si_plus_de_fenetre();
  });
  apropos_->Form_Load();
  if (gestion_) apropos_->set_scale(gestion_->scale());
  apropos_->center_on_screen();
  apropos_->show();
}

void Programme::fermer_jeu() {
  // The unload handler runs after the window's last event; destroying it here is safe.
  jeu_.reset();
  // The pupil's results belong to the play screen and go with it.
  feleve_.reset();
  fin_si_plus_de_fenetre();
}

void Programme::fermer_gestion() {
  gestion_.reset();
  // Gone before its first frame: the play screen it was to replace goes with it.
  if (jeu_apres_gestion_) {
    jeu_apres_gestion_ = false;
    jeu_.reset();
    feleve_.reset();
  }
  if (retour_demande_) {
    retour_demande_ = false;
    demarrer();
    return;
  }
  fin_si_plus_de_fenetre();
}

void Programme::fermer_porte() {
  porte_.reset();
  fin_si_plus_de_fenetre();
}

void Programme::fin_si_plus_de_fenetre() {
  if (!jeu_ && !gestion_ && !porte_ && !feleve_ && !fstats_ && !apropos_) application_.quit();
}

}  // namespace vimbalo
