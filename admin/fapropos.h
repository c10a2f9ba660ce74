#pragma once

#include "data/modele/donnees.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/picture.h"
#include "ui/push_button.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// The about window: a picture, the program's name and version, a few words for the class and
// who it is made for; "Retour" closes it. Whoever opens it calls Form_Load, center_on_screen
// and show; it needs nothing of the shared data.
class fapropos : public ui::Window {
 public:
  fapropos(Donnees& d, ui::Services& s);

  void Form_Load();
  void Bretour_Click();

  ui::Picture Dtableau;
  ui::Label Etitre;
  ui::Label Esoustitre;
  ui::Line Ltrait;
  ui::Label Etexte;
  ui::Label Eauteur;
  ui::PushButton Bretour;
};

// The picture: a school blackboard in its wooden frame, a multiplication in chalk and a star.
ui::Picture::Drawing dessin_tableau();

}  // namespace vimbalo
