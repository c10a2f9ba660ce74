#pragma once

#include <string>
#include <vector>

#include "data/classe/restauration_classe.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/push_button.h"
#include "ui/window.h"

namespace vimbalo {

// The deleted classes whose files are kept, one row each (its name, or how it can be told
// when the name was not kept: the date and the first pupils); "Restaurer" brings back the row
// picked, "Annuler", Escape or the close button nothing.
class Frestauration : public ui::Window {
 public:
  Frestauration(const std::vector<ClasseMiseALEcart>& classes, int numero_libre);

  void Brestaurer_Click();
  void Bannuler_Click();
  // The row confirmed, -1 when none.
  int choix() const { return choix_; }

  ui::Label Etitre;
  ui::Label Eaide;
  ui::ListView Lclasses;
  ui::Label Enote;
  ui::PushButton Brestaurer;
  ui::PushButton Bannuler;

 private:
  int choix_ = -1;
};

}  // namespace vimbalo
