// The step machine and the routing of released keys.
//
// enchainement_etapes runs the entry procedures of the steps that follow one another at once and
// returns as soon as the screen waits for the pupil: waiting is simply going back to the event
// loop, and the handler that changes `etape` calls it again.

#include "play/fgenerale.h"
#include "ui/virtual_key.h"
#include "vimbalo/version.h"

namespace vimbalo {

void Fgenerale::enchainement_etapes() {
  for (;;) {
    switch (d_.etape) {
      case 1:
        if (d_.nb_classes < 2 || d_.classe_choisie) {
          etape1();
        } else {
          d_.classe_choisie = true;
          etape1bis();
        }
        return;
      case 2:
        if (d_.mot_de_passe_enfant == "non") {
          d_.etape = 3;
          break;
        }
        etape2();
        return;  // the password key sets 3 and comes back here
      case 3:
        etape3();
        break;
      case 4:
        etape4();
        break;
      case 6:
        etape5();
        etape6();
        return;  // the turn runs on key and timer events
      case 8:
        etape8();
        return;
      default:  // 0 and 5 wait for a click or Enter; 7 and anything else end here
        return;
    }
  }
}

// Held down, a key repeats its press: the first one is when it was pressed.
void Fgenerale::Form_KeyDown(int key_code, int /*shift*/) {
  if (key_code == ui::vk::enter && !appui_entree) appui_entree = s_.clock.monotonic();
}

void Fgenerale::Form_KeyUp(int key_code, int /*shift*/) {
  set_caption(titre_fenetre);
  std::optional<double> appui;
  if (key_code == ui::vk::enter) {
    appui = appui_entree;
    appui_entree.reset();
  }
  if (d_.ignorer_evenement == -1) {
    d_.ignorer_evenement = 0;
    return;
  }
  switch (d_.etape) {
    case 2:
      if (essais_mot_de_passe != 3) touche_mot_de_passe(key_code);
      break;
    case 5:
      if (key_code != ui::vk::enter) break;
      // An Enter pressed on the last answer, or too soon after it, leaves the summary on screen.
      if (debut_resume && appui.value_or(s_.clock.monotonic()) < *debut_resume + delai_resume)
        break;
      if (const auto refus = refus_du_tour()) {
        message({*refus, "Attention !", ui::Icon::critical, ui::Buttons::ok, ui::Answer::ok});
        break;
      }
      d_.etape = 6;
      enchainement_etapes();
      break;
    case 6:
      saisie_reponse(key_code);
      break;
    case 9:
      if (key_code == ui::vk::enter) demarrage_epreuve();
      break;
    case 10:
      saisie_epreuve(key_code);
      break;
    default:
      break;
  }
}

}  // namespace vimbalo
