#pragma once

#include "data/modele/donnees.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/picture.h"
#include "ui/push_button.h"
#include "ui/services.h"
#include "ui/speech.h"
#include "ui/window.h"

namespace vimbalo {

// The about window: a picture, the program's name and version, a few words for the class and
// who it is made for, the voice and the fonts the program uses with their licences; "Retour"
// closes it. Whoever opens it calls Form_Load, center_on_screen
// and show; it needs nothing of the shared data.
class fapropos : public ui::Window {
 public:
  // `voix`: the voice of the questions read aloud, to name it (none: not named).
  fapropos(Donnees& d, ui::Services& s, const ui::Speech* voix = nullptr);

  void Form_Load();
  void Bretour_Click();

  ui::Picture Dtableau;
  ui::Label Etitre;
  ui::Label Esoustitre;
  ui::Line Ltrait;
  ui::Label Etexte;
  ui::Label Eauteur;
  // The voice and the letters, with their licences.
  ui::Label Elicences;
  ui::PushButton Bretour;

 private:
  const ui::Speech* voix_;
};

// What «À propos» says of the voice and the fonts: `voix` the voice's name ("" none works here),
// `installees` whether Andika and OpenDyslexic are installed, `lettres` the family of the texts.
std::string texte_licences(const std::string& voix, const std::string& lettres, bool andika,
                           bool opendyslexic);

// The picture: a school blackboard in its wooden frame, a multiplication in chalk and a star.
ui::Picture::Drawing dessin_tableau();

}  // namespace vimbalo
