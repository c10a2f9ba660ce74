#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/faits.h"
#include "ui/container.h"
#include "ui/label.h"

namespace vimbalo {

// How each state of a multiplication shows on a map: a symbol as well as a colour, so that a
// colour-blind child or teacher reads it too.
struct AspectEtat {
  const char* symbole;
  const char* legende;  // the key's word
  ui::Color fond;
  ui::Color encre;
};
const AspectEtat& aspect(EtatFait etat);

// A 9 x 9 map of the multiplications on a window: the tables as rows (1 at the top), the other
// factor as columns, a header row and column of factors. Each cell is a label of its own, named
// "<nom>_AxB" (facteur A of table B: "Ecarte_7x8"), so that it can be read by tests and by
// assistive technology.
class CarteFaits {
 public:
  CarteFaits(ui::Container& fenetre, const std::string& nom);

  // Places the map: its top-left corner and the side of a cell, in twips.
  void placer(int gauche, int haut, int cote);
  int largeur() const { return 10 * cote_; }
  ui::Label& cellule(int facteur, int table) {
    return *cases_[static_cast<std::size_t>((table - 1) * 9 + facteur - 1)];
  }
  ui::Label& en_tete_table(int table) { return *tables_[static_cast<std::size_t>(table - 1)]; }
  void remplir(int facteur, int table, const std::string& texte, ui::Color fond, ui::Color encre);
  // A table not played at the level: pale, without text.
  void eteindre(int table);
  void montrer(bool oui);

 private:
  std::unique_ptr<ui::Label> coin_;
  std::array<std::unique_ptr<ui::Label>, 9> facteurs_;
  std::array<std::unique_ptr<ui::Label>, 9> tables_;
  std::array<std::unique_ptr<ui::Label>, 81> cases_;
  int cote_ = 360;
};

}  // namespace vimbalo
