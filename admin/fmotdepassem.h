#pragma once

#include <set>
#include <string>

#include "admin/navigation_porte.h"
#include "data/modele/donnees.h"
#include "ui/label.h"
#include "ui/services.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace vimbalo {

// The master-password gate between the play screen's "Gestion" and the administration screen:
// the teacher names a class, then types its master password blind, one star per character.
// There is no way out but the right password.
//
// Public on purpose, as the other screens: its tests drive it the way the events do.
class Fmotdepassem : public ui::Window {
 public:
  Fmotdepassem(Donnees& d, ui::Services& s, NavigationPorte& nav);

  void Form_Load();
  // Class step: Enter looks the typed name up in the class list.
  void Tclasse_KeyDown(int key_code);
  // Password step: a key press, then its release with the text the key typed.
  void Form_KeyDown(int key_code);
  void Form_KeyUp(int key_code, const std::string& texte);

  // True once a class has been named and the password is asked.
  bool etape_mot_de_passe() const { return classe_nommee_ != 0; }

  ui::Label Eclasse;
  ui::TextBox Tclasse;
  ui::Label Emessage;
  ui::Label Emotdepasse;
  ui::Label Emessage1;

  // What was typed in the password step (UTF-8, as typed).
  std::string tampon_mot_de_passe;

 private:
  void creation_controles();
  void lecture_options_classe(int classe);
  void vider_tampon();
  void porte_ouverte();

  Donnees& d_;
  ui::Services& s_;
  NavigationPorte& nav_;
  int classe_nommee_ = 0;
  // The named class's options, read apart: the play screen still plays its own class behind
  // the gate, so the shared data change only once the password is right.
  Donnees options_lues_;
  // Keys pressed since the password was asked: the release of the Enter that named the class
  // (or of any key held from before) is not part of the password.
  std::set<int> touches_enfoncees_;
};

}  // namespace vimbalo
