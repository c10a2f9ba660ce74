#pragma once

#include <string>

#include "data/import_eleves.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/push_button.h"
#include "ui/window.h"

namespace vimbalo {

// What a file of pupils would bring to the class, before anything is written: the pupils added
// and the lines refused, each with its line number and reason. "Ajouter" confirms, "Annuler",
// Escape or the close button leaves the class as it was.
class Fimport : public ui::Window {
 public:
  Fimport(const AnalyseImport& analyse, const std::string& fichier, const std::string& classe);

  void Bajouter_Click();
  void Bannuler_Click();
  bool confirme() const { return confirme_; }

  ui::Label Etitre;
  ui::Label Efichier;
  ui::Label Eajouts;
  ui::ListView Lajouts;
  ui::Label Erefus;
  ui::ListView Lrefus;
  ui::Label Enote;
  ui::PushButton Bajouter;
  ui::PushButton Bannuler;

 private:
  bool confirme_ = false;
};

// "28 élèves", "1 élève": a count and its noun, singular or plural.
std::string nombre_de(std::size_t n, const std::string& singulier, const std::string& pluriel);

}  // namespace vimbalo
