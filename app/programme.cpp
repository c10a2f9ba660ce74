#include "app/programme.h"

#include <string>

#include "admin/fmotdepassem.h"
#include "play/fgenerale.h"
#include "ui/application.h"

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
  porte_->center_on_screen();
  porte_->show();
}

void Programme::ouvrir_resultats_eleve() { pas_encore_disponible("L'écran des résultats"); }

void Programme::pas_encore_disponible(const char* ecran) {
  services_.services().messages.show(
      {std::string(ecran) + " n'est pas encore disponible dans cette version de Vimbalo.",
       "Vimbalo 1.3", ui::Icon::information, ui::Buttons::ok, ui::Answer::ok});
}

void Programme::fermer_jeu() {
  // The unload handler runs after the window's last event; destroying it here is safe.
  jeu_.reset();
  fin_si_plus_de_fenetre();
}

void Programme::fermer_porte() {
  porte_.reset();
  fin_si_plus_de_fenetre();
}

void Programme::fin_si_plus_de_fenetre() {
  if (!jeu_ && !porte_) application_.quit();
}

}  // namespace vimbalo
