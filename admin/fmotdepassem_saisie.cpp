// The gate's two steps: the class is named, then its master password is typed.

#include "admin/fmotdepassem.h"
#include "data/classe/options.h"
#include "data/modele/saisie_mot_de_passe.h"
#include "ui/application.h"
#include "ui/virtual_key.h"
#include "vimbalo/version.h"

namespace vimbalo {

void Fmotdepassem::Tclasse_KeyDown(int key_code) {
  if (key_code != ui::vk::enter || etape_mot_de_passe()) return;
  const std::string& nom = Tclasse.text();
  for (int i = 1; i <= d_.nb_classes && i <= max_classes; ++i) {
    if (d_.nom_classe[static_cast<std::size_t>(i)] != nom) continue;
    lecture_options_classe(i);
    classe_nommee_ = i;
    touches_enfoncees_.clear();
    vider_tampon();
    Tclasse.set_enabled(false);
    Eclasse.set_enabled(false);
    Emessage.set_enabled(true);
    Emotdepasse.set_enabled(true);
    Emessage1.set_caption("");
    return;
  }
  Emessage1.set_caption("Nom de classe inconnu.");
  Emessage1.set_left((width() - Emessage1.width()) / 2);
  Tclasse.set_text("");
}

void Fmotdepassem::lecture_options_classe(int classe) {
  options_lues_ = d_;
  options_lues_.classe_courante = classe;
  vimbalo::lecture_options_classe(options_lues_);
}

void Fmotdepassem::Form_KeyDown(int key_code) {
  if (etape_mot_de_passe()) touches_enfoncees_.insert(key_code);
}

void Fmotdepassem::Form_KeyUp(int key_code, const std::string& texte) {
  if (!etape_mot_de_passe() || unloaded()) return;
  if (touches_enfoncees_.erase(key_code) == 0) return;
  set_caption(titre_fenetre);
  if (key_code == ui::vk::back) {
    vider_tampon();
  } else if (key_code == ui::vk::enter) {
    const bool juste = mot_de_passe_reconnu(options_lues_.mot_de_passe_maitre, tampon_mot_de_passe);
    vider_tampon();
    if (juste) {
      porte_ouverte();
    } else {
      s_.beeper.beep();
    }
  } else if (!texte.empty()) {
    // Shift, Caps Lock, Ctrl and AltGr type nothing, so they add nothing.
    tampon_mot_de_passe += texte;
    Emotdepasse.set_caption(Emotdepasse.caption() + std::string(nombre_caracteres(texte), '*'));
  }
}

void Fmotdepassem::vider_tampon() {
  tampon_mot_de_passe.clear();
  Emotdepasse.set_caption("");
}

// The class just opened is the one the teacher typed the password of. The hand-over waits
// until this window is gone: nothing of it may still be running when the play screen unloads.
void Fmotdepassem::porte_ouverte() {
  Donnees& d = d_;
  NavigationPorte& nav = nav_;
  const int classe = classe_nommee_;
  const Donnees lues = options_lues_;
  unload();
  ui::post([&d, &nav, classe, lues] {
    d.classe_courante = classe;
    d.mot_de_passe_maitre = lues.mot_de_passe_maitre;
    d.mot_de_passe_enfant = lues.mot_de_passe_enfant;
    d.chronometre_ouinon = lues.chronometre_ouinon;
    for (int n = 1; n <= nb_niveaux; ++n) {
      d.nbx_niveau[static_cast<std::size_t>(n)] = lues.nbx_niveau[static_cast<std::size_t>(n)];
      d.tps_niveau[static_cast<std::size_t>(n)] = lues.tps_niveau[static_cast<std::size_t>(n)];
    }
    if (!lues.mot_de_passe_maitre.empty())
      d.classes_ouvertes.emplace_back(d.nom_classe[static_cast<std::size_t>(classe)],
                                      lues.mot_de_passe_maitre);
    nav.ouvrir_gestion_classe(classe);
  });
}

}  // namespace vimbalo
