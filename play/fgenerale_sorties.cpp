// The ways out of the play screen, and the spy's credits.

#include "play/fgenerale.h"
#include "vimbalo/version.h"

namespace vimbalo {

void Fgenerale::Eespion_Click() {
  message({std::string("Vimbalo\n\nCalcul mental, version ") + version +
               " : les tables de multiplication pour les élèves de l'école primaire.",
           "Espion !", ui::Icon::critical, ui::Buttons::ok, ui::Answer::ok});
}

// A turn that has ended is written before anything leaves the screen, even during the short
// pause of "Le Multi Maxi".
void Fgenerale::Equitter_Click() {
  if (Mpause.enabled()) Mpause_Timer();
  epreuve_interrompue();
  nav_.quitter();
}

void Fgenerale::Estat_Click() { nav_.ouvrir_resultats_eleve(); }

void Fgenerale::Emaitre_Click() {
  if (Mpause.enabled()) Mpause_Timer();
  epreuve_interrompue();
  nav_.fermer_resultats_eleve();
  d_.ignorer_evenement = -1;
  if (!d_.mot_de_passe_maitre.empty())
    nav_.ouvrir_porte_gestion();
  else
    nav_.ouvrir_gestion();
}

}  // namespace vimbalo
