#pragma once

#include <array>
#include <string>

#include <memory>

#include "data/faits/faits.h"
#include "ui/accessible_grid.h"
#include "ui/container.h"
#include "ui/picture.h"

namespace vimbalo {

// How each state of a multiplication shows on a map: a symbol as well as a colour, so that a
// colour-blind child or teacher reads it too. The five colours are of five lightnesses far
// apart, so that they stay apart for every colour blindness and on a black-and-white print; each
// symbol is drawn as a shape more than half a cell high, in an ink of a contrast of 4.5:1 at least
// on its colour.
struct AspectEtat {
  const char* symbole;  // names the shape drawn: "○" never asked, "!", "⌛", "?", "√"
  const char* legende;  // the key's word
  ui::Color fond;
  ui::Color encre;
};
const AspectEtat& aspect(EtatFait etat);
inline constexpr int nb_etats_faits = 5;

// The state's symbol drawn in a cell of a grid (the box of the cell, in the grid's units).
void dessiner_symbole(ui::Painter& p, ui::Area cellule, const std::string& symbole,
                      ui::Color encre);

// The class map's colour for a share of the pupils asked who know a fact (0 nobody, 1 all): from
// a light orange to a dark blue, darker as more pupils know it, and the ink of its figure.
ui::Color teinte_part(double part);
ui::Color encre_sur(ui::Color fond);
// A multiplication asked to nobody on the class map: white, a grey dash.
inline constexpr ui::Color fond_jamais_posee{255, 255, 255};
inline constexpr ui::Color encre_jamais_posee{80, 80, 80};

// A 9 x 9 map of the multiplications, drawn as one picture: the tables as rows (1 at the top),
// the other factor as columns, a header row and column of factors, each cell a colour and a
// short text. One picture rather than 81 labels: the window opens as fast as without it.
class CarteFaits {
 public:
  struct Case {
    std::string texte;
    ui::Color fond = ui::white;
    ui::Color encre = ui::black;
    std::string description;  // what a screen reader says of it: «6 fois 8 : pas sue»
  };

  CarteFaits(ui::Container& fenetre, const std::string& nom);

  // Places the map: its top-left corner and the side of a cell, in twips.
  void placer(int gauche, int haut, int cote);
  int largeur() const { return 10 * cote_; }
  int cote() const { return cote_; }
  const ui::Picture& image() const { return image_; }
  const Case& cellule(int facteur, int table) const { return cases_[indice(facteur, table)]; }
  // Where the cell stands on the window, in twips: its top-left corner.
  int gauche_cellule(int facteur) const { return image_.left() + facteur * cote_; }
  int haut_cellule(int table) const { return image_.top() + table * cote_; }

  // `dit`: what follows «6 fois 8 : » when a screen reader reads the cell.
  void remplir(int facteur, int table, const std::string& texte, ui::Color fond, ui::Color encre,
               const std::string& dit);
  // A table not played at the level: pale, without text, its number greyed.
  void eteindre(int table);
  void allumer(int table) { allumees_[static_cast<std::size_t>(table - 1)] = true; }
  bool allumee(int table) const { return allumees_[static_cast<std::size_t>(table - 1)]; }
  // Shows the map as filled, or hides it.
  void montrer(bool oui);
  // Read cell by cell by a screen reader, walked with the arrow keys.
  const ui::AccessibleGrid& grille() const { return *grille_; }
  ui::AccessibleGrid& grille() { return *grille_; }

 private:
  static std::size_t indice(int facteur, int table) {
    return static_cast<std::size_t>((table - 1) * 9 + facteur - 1);
  }
  void dessiner(ui::Painter& p) const;

  ui::Picture image_;
  std::array<Case, 81> cases_{};
  std::array<bool, 9> allumees_{};
  int cote_ = 360;
  std::unique_ptr<ui::AccessibleGrid> grille_;
};

// The key of a map on two lines, drawn as one picture: each state's symbol on its colour, then
// its word.
class CleFaits {
 public:
  CleFaits(ui::Container& fenetre, const std::string& nom);
  void placer(int gauche, int haut, int largeur, int hauteur);
  void montrer(bool oui);
  const ui::Picture& image() const { return image_; }
  const ui::AccessibleGrid& grille() const { return *grille_; }

 private:
  ui::Picture image_;
  std::unique_ptr<ui::AccessibleGrid> grille_;
};

// The class map's key: the scale from «personne» to «tous», then the cell of a multiplication
// asked to nobody.
class EchelleFaits {
 public:
  EchelleFaits(ui::Container& fenetre, const std::string& nom);
  void placer(int gauche, int haut, int largeur, int hauteur);
  void montrer(bool oui);
  const ui::Picture& image() const { return image_; }
  const ui::AccessibleGrid& grille() const { return *grille_; }

 private:
  ui::Picture image_;
  std::unique_ptr<ui::AccessibleGrid> grille_;
};

}  // namespace vimbalo
