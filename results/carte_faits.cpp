// The 9 x 9 map of the multiplications that the pupil's and the class's results draw.

#include "results/carte_faits.h"

namespace vimbalo {

namespace {

constexpr ui::Color pale{246, 246, 246};
constexpr ui::Color gris_filet{110, 110, 110};
constexpr ui::Color gris_eteint{175, 175, 175};

void rectangle(ui::Painter& p, ui::Area a) {
  ui::Path chemin;
  chemin.add_rect(a);
  p.draw(chemin);
}

}  // namespace

const AspectEtat& aspect(EtatFait etat) {
  static const AspectEtat aspects[] = {
      {"·", "pas posée", ui::Color{225, 225, 225}, ui::Color{90, 90, 90}},
      {"!", "pas sue", ui::Color{215, 25, 28}, ui::white},
      {"~", "lente", ui::Color{253, 190, 60}, ui::black},
      {"√", "sue", ui::Color{26, 150, 65}, ui::white},
  };
  return aspects[static_cast<int>(etat)];
}

CarteFaits::CarteFaits(ui::Container& fenetre, const std::string& nom) : image_(fenetre, nom) {
  image_.set_drawing([this](ui::Painter& p) { dessiner(p); });
  image_.hide();
}

void CarteFaits::placer(int gauche, int haut, int cote) {
  cote_ = cote;
  image_.move(gauche, haut, 10 * cote, 10 * cote);
}

void CarteFaits::remplir(int facteur, int table, const std::string& texte, ui::Color fond,
                         ui::Color encre) {
  cases_[indice(facteur, table)] = {texte, fond, encre};
  allumer(table);
}

void CarteFaits::eteindre(int table) {
  for (int a = 1; a <= 9; ++a) cases_[indice(a, table)] = {"", pale, ui::black};
  allumees_[static_cast<std::size_t>(table - 1)] = false;
}

void CarteFaits::montrer(bool oui) {
  if (!oui) {
    image_.hide();
    return;
  }
  // Drawn again from what the cells hold now.
  image_.set_drawing([this](ui::Painter& p) { dessiner(p); });
  image_.show();
}

void CarteFaits::dessiner(ui::Painter& p) const {
  // A grid of 10 x 10 units, one per cell, the headers in the first row and column.
  p.fit(10, 10);
  constexpr double texte = 0.55;
  p.no_brush();
  p.set_pen({ui::black, 1});
  p.draw_text({0, 0, 1, 1}, "×", texte, ui::Painter::Align::center);
  for (int k = 1; k <= 9; ++k) {
    p.set_pen({ui::black, 1});
    p.draw_text({static_cast<double>(k), 0, 1, 1}, std::to_string(k), texte,
                ui::Painter::Align::center);
    p.set_pen({allumee(k) ? ui::black : gris_eteint, 1});
    p.draw_text({0, static_cast<double>(k), 1, 1}, std::to_string(k), texte,
                ui::Painter::Align::center);
  }
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a) {
      const Case& c = cellule(a, b);
      const ui::Area zone{static_cast<double>(a), static_cast<double>(b), 1, 1};
      p.set_brush(c.fond);
      p.set_pen({gris_filet, 0.04});
      rectangle(p, zone);
      if (c.texte.empty()) continue;
      p.set_pen({c.encre, 1});
      p.draw_text(zone, c.texte, texte, ui::Painter::Align::center);
    }
}

CleFaits::CleFaits(ui::Container& fenetre, const std::string& nom) : image_(fenetre, nom) {
  image_.set_drawing([](ui::Painter& p) {
    // Four slots of 18 units, each a square swatch of 4 units and its word.
    p.fit(72, 4);
    for (int k = 0; k < 4; ++k) {
      const AspectEtat& a = aspect(static_cast<EtatFait>(3 - k));
      const double x = 18.0 * k;
      p.set_brush(a.fond);
      p.set_pen({gris_filet, 0.15});
      rectangle(p, {x, 0, 4, 4});
      p.set_pen({a.encre, 1});
      p.draw_text({x, 0, 4, 4}, a.symbole, 2.4, ui::Painter::Align::center);
      p.set_pen({ui::black, 1});
      p.draw_text({x + 5, 0, 13, 4}, a.legende, 2.6, ui::Painter::Align::left);
    }
  });
  image_.hide();
}

void CleFaits::placer(int gauche, int haut, int largeur, int hauteur) {
  image_.move(gauche, haut, largeur, hauteur);
}

void CleFaits::montrer(bool oui) {
  if (oui)
    image_.show();
  else
    image_.hide();
}

}  // namespace vimbalo
