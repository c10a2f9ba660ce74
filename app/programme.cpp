#include "app/programme.h"

#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>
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

namespace {

// The play screen's scale on this screen: the results windows' when they open without it.
double echelle_du_jeu() {
  return ui::Application::fitting_scale(disposition::largeur_fenetre, disposition::hauteur_fenetre);
}

}  // namespace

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
  // Built at the scale it shows at: its captions are laid out, and their fonts found, once.
  const double echelle =
      ui::Application::fitting_scale(disposition::largeur_fenetre, disposition::hauteur_fenetre);
  {
    const ui::InitialScale a_son_echelle(echelle);
    jeu_ = std::make_unique<Fgenerale>(donnees_, services_.services(), *this);
  }
  jeu_->utiliser_voix(&voix_);
  jeu_->set_scale(echelle);
  jeu_->on_unload([this] { fermer_jeu(); });
  jeu_->Form_Load();
  if (etat_ == Etat::premier_lancement_demande) {
    premier_lancement_gestion();
    return;
  }
  if (etat_ != Etat::fin && jeu_) {
    jeu_->center_on_screen();
    // The speech engine takes seconds to come up, on a thread of its own: never before the
    // screen is there.
    jeu_->after_next_frame([this] { voix_.start(); });
    jeu_->show();
    if (prechargement_) return;  // once in the program's life: what it loads stays loaded
    // Its timers are long: the first frame is painted, and the child has not yet pressed a key.
    prechargement_ = std::make_unique<QTimer>();
    prechargement_->setSingleShot(true);
    QObject::connect(prechargement_.get(), &QTimer::timeout, [this] { prechargement_gestion(); });
    prechargement_->start(delai_prechargement_ms);
  }
}

// What the administration screen's first visit would load on its way, its fonts at its scale and
// the style's pictures of its controls: loaded while the play screen waits for the child, by a
// copy of the screen drawn off screen and dropped. "Gestion" then only builds and shows.
void Programme::prechargement_gestion() {
  if (gestion_ || etat_ != Etat::courant || !jeu_ || !jeu_->visible()) return;
  const std::unique_ptr<Finstit> copie = creation_gestion();
  copie->grab();
}

void Programme::quitter() {
  const bool premier = etat_ == Etat::premier_lancement;
  etat_ = Etat::fin;
  // The first run ends where its modal screen returns.
  if (premier) {
    if (gestion_) gestion_->unload();
    return;
  }
  if (jeu_) jeu_->hide();
  if (gestion_) gestion_->hide();
  application_.quit();
}

// The play screen stops in the middle of its load; the first run goes on once it has returned.
void Programme::premier_lancement() {
  etat_ = Etat::premier_lancement_demande;
  if (jeu_) jeu_->hide();
}

void Programme::premier_lancement_gestion() {
  jeu_.reset();
  etat_ = Etat::premier_lancement;
  donnees_.premier_lancement = true;
  gestion_ = creation_gestion();
  gestion_->Form_Load();
  gestion_->center_on_screen();
  ui::post([this] {
    if (gestion_ && !gestion_->unloaded()) gestion_->Form_Activate();
  });
  gestion_->show_modal();
  gestion_.reset();
  etat_ = Etat::fin;
  services_.services().messages.show(
      {"La première initialisation de Vimbalo est terminée.\n"
       "Vous devez maintenant redémarrer le programme.",
       "Attention!", ui::Icon::critical, ui::Buttons::ok, ui::Answer::ok});
  application_.quit();
}

std::unique_ptr<Finstit> Programme::creation_gestion() {
  // From the second visit on, the screen is built at the scale it showed at.
  std::optional<ui::InitialScale> echelle;
  if (echelle_gestion_ > 0) echelle.emplace(echelle_gestion_);
  auto gestion = std::make_unique<Finstit>(donnees_, services_.services(), *this);
  gestion->utiliser_voix(&voix_);
  // Designed for 800 x 600; larger screens get it a little larger, never more than fits.
  const double tient = ui::Application::fitting_scale(gestion->width(), gestion->height());
  echelle_gestion_ = std::min(tient, std::max(1.0, tient * 0.7));
  gestion->set_scale(echelle_gestion_);
  return gestion;
}

void Programme::ouvrir_gestion() { ouverture_gestion(0); }

// The teacher has just typed the class's password at the gate: the screen opens on that class.
void Programme::ouvrir_gestion_classe(int classe) { ouverture_gestion(classe); }

// The play screen stays until the administration screen's first frame is on the screen, over
// it: neither hiding it nor freeing it delays that frame. Asked again meanwhile (a second click
// on the play screen), the administration screen only comes to the front.
void Programme::ouverture_gestion(int classe_de_la_porte) {
  if (gestion_ && !gestion_->unloaded()) {
    gestion_->show();
    return;
  }
  gestion_ = creation_gestion();
  gestion_->classe_de_la_porte = classe_de_la_porte;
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

template <class Fenetre, class... Navigation>
void Programme::ouvrir_au_dessus(std::unique_ptr<Fenetre>& fenetre, const ui::Window* dessous,
                                 const Ouverture& o, Navigation&... navigation) {
  if (o.devant_si_ouverte && fenetre && !fenetre->unloaded()) {
    fenetre->show();
    return;
  }
  fenetre = std::make_unique<Fenetre>(donnees_, services_.services(), navigation...);
  // The unload handler runs after the window's last event; destroying it there is safe.
  fenetre->on_unload([this, &fenetre] {
    fenetre.reset();
    fin_si_plus_de_fenetre();
  });
  if (dessous)
    fenetre->set_scale(dessous->scale());
  else if (o.echelle_seule > 0)
    fenetre->set_scale(o.echelle_seule);
  fenetre->Form_Load();
  if (dessous && o.reste_devant) fenetre->stay_above(*dessous);
  if (dessous)
    fenetre->center_on_screen_of(*dessous);
  else
    fenetre->center_on_screen();
  fenetre->show();
  if constexpr (requires { fenetre->Form_Activate(); }) fenetre->Form_Activate();
}

// The gate opens over the play screen, as large; "Gestion" again only brings it to the front,
// in the step it is in.
void Programme::ouvrir_porte_gestion() {
  ouvrir_au_dessus(porte_, jeu_.get(), {.devant_si_ouverte = true, .reste_devant = true},
                   static_cast<NavigationPorte&>(*this));
}

// A results window sits over the play screen, at its scale; without it, at the play screen's
// scale on this screen. Opened again, the window is built afresh: it shows the turn just played.
void Programme::ouvrir_resultats_eleve() {
  ouvrir_au_dessus(feleve_, jeu_.get(), {.echelle_seule = echelle_du_jeu()});
}

void Programme::fermer_resultats_eleve() {
  if (feleve_) feleve_->unload();
}

void Programme::ouvrir_statistiques_classe() {
  ouvrir_au_dessus(fstats_, jeu_.get(), {.echelle_seule = echelle_du_jeu()});
}

void Programme::retour_au_jeu() {
  if (!gestion_) return;
  if (etat_ != Etat::premier_lancement) etat_ = Etat::retour_au_jeu;
  gestion_->unload();
}

// The about window opens over the administration screen, as large; opened again while it is
// open, it only comes to the front.
void Programme::ouvrir_a_propos() {
  const ui::Speech* voix = &voix_;
  ouvrir_au_dessus(apropos_, gestion_.get(), {.devant_si_ouverte = true}, voix);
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
  if (etat_ == Etat::retour_au_jeu) {
    etat_ = Etat::courant;
    demarrer();
    return;
  }
  fin_si_plus_de_fenetre();
}

void Programme::fin_si_plus_de_fenetre() {
  if (!jeu_ && !gestion_ && !porte_ && !feleve_ && !fstats_ && !apropos_) application_.quit();
}

}  // namespace vimbalo
