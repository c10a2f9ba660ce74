// The pupil's password prompt and its lock after three wrong tries.

#include "data/fichiers/cp1252.h"
#include "data/fichiers/utf8.h"
#include "data/modele/saisie_mot_de_passe.h"
#include "play/fgenerale.h"
#include "ui/virtual_key.h"

namespace vimbalo {

// The prompt leaves ignorer_evenement alone: a pupil who types at once must not lose the first
// key, and an empty password is one Enter.
void Fgenerale::etape2() {
  Emessage1.set_caption("Quel est ton mot de passe ?");
  affichage_message1();
  // Whose password: a child who clicked another's name sees it, and goes back.
  Emessage2.set_caption("Mot de passe de " + d_.prenom[static_cast<std::size_t>(d_.eleve_courant)] +
                        " :");
  affichage_message2();
  Epasmoi.show();
  Epasmoi.set_enabled(true);
  Econsigne1.set_caption("Taper le mot de passe, puis appuyer sur la touche ENTREE.");
  affichage_consigne1();
  Emotdepasse.set_caption("");
  mot_de_passe_tape.clear();
  Emotdepasse.set_enabled(true);
  Emotdepasse.show();
  d_.etape = 2;
  essais_mot_de_passe = 0;
  // The name clicked by the keyboard had the focus: the prompt starts with none.
  clear_focus();
}

// No try is counted: the names come back as "CHANGER DE JOUEUR" shows them.
void Fgenerale::Epasmoi_Click() {
  mot_de_passe_tape.clear();
  Emotdepasse.set_caption("");
  essais_mot_de_passe = 0;
  Ejoueur_Click();
}

void Fgenerale::touche_mot_de_passe(int key_code) { touche_mot_de_passe(key_code, key_text()); }

// The entry is what the pupil typed: Shift and the other modifiers type nothing, the keypad and
// the main-row digits are the same digits, letters count in either case, accents included.
void Fgenerale::touche_mot_de_passe(int key_code, const std::string& texte) {
  if (key_code == ui::vk::back) {
    mot_de_passe_tape.clear();
    Emotdepasse.set_caption("");
  }
  const bool correct = mot_de_passe_reconnu(
      d_.mot_de_passe_eleve[static_cast<std::size_t>(d_.eleve_courant)], mot_de_passe_tape);

  if (key_code == ui::vk::enter && !correct) {
    ++essais_mot_de_passe;
    mot_de_passe_tape.clear();
    Emotdepasse.set_caption("");
    if (essais_mot_de_passe < 3) {
      Emessage1.set_caption("Peux tu retaper ton mot de passe ?");
      affichage_message1();
      Econsigne1.set_caption("Retaper le mot de passe, puis appuyer sur ENTREE.");
      affichage_consigne1();
    } else {
      Emessage1.set_caption("Ton mot de passe n'existe pas !");
      affichage_message1();
      Econsigne1.set_caption("IL FAUT APPELER UN ADULTE !!!");
      affichage_consigne1();
      Emotdepasse.set_enabled(false);
      // Locked: the way back to the names would give three new tries.
      Epasmoi.hide();
    }
    s_.beeper.beep();
  } else if (key_code == ui::vk::enter) {
    mot_de_passe_tape.clear();
    Emotdepasse.set_caption("");
    essais_mot_de_passe = 0;
    d_.etape = 3;
    enchainement_etapes();
  } else if (key_code != ui::vk::back && !texte.empty()) {
    mot_de_passe_tape += majuscules(texte);
    Emotdepasse.set_caption(Emotdepasse.caption() + std::string(nombre_caracteres(texte), '*'));
  }
}

}  // namespace vimbalo
