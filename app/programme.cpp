#include "app/programme.h"

#include <string>

#include "play/disposition.h"
#include "play/fgenerale.h"
#include "results/feleve.h"
#include "results/fstats.h"
#include "ui/application.h"
#include "vimbalo/version.h"

namespace vimbalo {

Programme::Programme(ui::Application& application) : application_(application) {}

Programme::~Programme() = default;

void Programme::demarrer() {
  jeu_ = std::make_unique<Fgenerale>(donnees_, services_.services(), *this);
  jeu_->set_scale(ui::Application::fitting_scale(jeu_->width(), jeu_->height()));
  jeu_->on_unload([this] { fermer_jeu(); });
  jeu_->Form_Load();
  // A first run hands over during the load: the play screen is not shown then.
  if (!fin_demandee_ && jeu_) {
    jeu_->center_on_screen();
    jeu_->show();
  }
}

void Programme::quitter() {
  fin_demandee_ = true;
  if (jeu_) jeu_->hide();
  application_.quit();
}

void Programme::premier_lancement() {
  fin_demandee_ = true;
  if (jeu_) jeu_->hide();
  // The administration screen, where the first class is created, is not part of this version.
  services_.services().messages.show(
      {"Ce dossier ne contient encore aucune classe.\n"
       "La création de la première classe se fait dans l'écran de gestion, "
       "qui n'est pas encore disponible dans cette version de Vimbalo.",
       "Attention !", ui::Icon::critical, ui::Buttons::ok, ui::Answer::ok});
  application_.quit();
}

void Programme::ouvrir_gestion() { pas_encore_disponible("L'écran de gestion"); }

void Programme::ouvrir_porte_gestion() { pas_encore_disponible("L'écran de gestion"); }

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

void Programme::ouvrir_statistiques_classe() {
  fstats_ = std::make_unique<Fstats>(donnees_, services_.services());
  fstats_->on_unload([this] {
    fstats_.reset();
    fin_si_plus_de_fenetre();
  });
  placer(*fstats_);
}

void Programme::pas_encore_disponible(const char* ecran) {
  services_.services().messages.show(
      {std::string(ecran) + " n'est pas encore disponible dans cette version de Vimbalo.",
       titre_fenetre, ui::Icon::information, ui::Buttons::ok, ui::Answer::ok});
}

void Programme::fermer_jeu() {
  // The unload handler runs after the window's last event; destroying it here is safe.
  jeu_.reset();
  // The pupil's results belong to the play screen and go with it.
  feleve_.reset();
  fin_si_plus_de_fenetre();
}

void Programme::fin_si_plus_de_fenetre() {
  if (!jeu_ && !feleve_ && !fstats_) application_.quit();
}

}  // namespace vimbalo
