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
        // During a turn Enter answers: Tab must not bring it to "Quitter" or "Gestion".
        Emaitre.set_tab_stop(false);
        Equitter.set_tab_stop(false);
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

// The first Tab of a turn brings the keypad, before the focus moves onto its first key.
void Fgenerale::montrer_pave() {
  if (d_.etape != 6 || Epave[1].visible()) return;
  for (int i = 1; i <= 12; ++i) Epave[i].show();
}

// A key of the pad is the key of the keyboard it stands for.
void Fgenerale::Epave_Click(int index) {
  if (d_.etape != 6) return;
  const int touche = index <= 9    ? ui::vk::numpad0 + index
                     : index == 10 ? ui::vk::numpad0
                     : index == 11 ? ui::vk::back
                                   : ui::vk::enter;
  saisie_reponse(touche);
}

// Held down, a key repeats its press: the first one is when it was pressed.
void Fgenerale::Form_KeyDown(int key_code, int /*shift*/) {
  if (key_code == ui::vk::tab) montrer_pave();
  if (key_code == ui::vk::enter && !appui_entree) appui_entree = s_.clock.monotonic();
  if (key_code == ui::vk::space && !appui_espace) appui_espace = s_.clock.monotonic();
}

void Fgenerale::Form_KeyUp(int key_code, int /*shift*/) {
  set_caption(titre_fenetre);
  std::optional<double> appui;
  if (key_code == ui::vk::enter) {
    appui = appui_entree;
    appui_entree.reset();
  }
  if (key_code == ui::vk::space) {
    appui = appui_espace;
    appui_espace.reset();
  }
  if (d_.ignorer_evenement == -1) {
    d_.ignorer_evenement = 0;
    return;
  }
  switch (d_.etape) {
    case 2:
      if (key_code == ui::vk::escape && Epasmoi.visible()) {
        Epasmoi_Click();
        break;
      }
      if (essais_mot_de_passe != 3) touche_mot_de_passe(key_code);
      break;
    case 5:
      // The space bar is Enter here for a child who plays with two keys (Tab and Space): it
      // reaches the screen only when no button has the focus.
      if (key_code != ui::vk::enter && key_code != ui::vk::space) break;
      // An Enter pressed on the last answer, or too soon after it, leaves the summary on screen.
      if (debut_resume && appui.value_or(s_.clock.monotonic()) < *debut_resume + delai_resume)
        break;
      if (const auto refus = refus_du_tour()) {
        message(ui::attention(*refus, ui::Icon::critical));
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
