// The 9 x 9 map of the multiplications that the pupil's and the class's results draw.

#include "results/carte_faits.h"

#include <algorithm>
#include <cmath>

#include "ui/painter.h"

namespace vimbalo {

namespace {

constexpr ui::Color pale{246, 246, 246};
constexpr ui::Color gris_filet{110, 110, 110};
constexpr ui::Color gris_eteint{175, 175, 175};

void rectangle(ui::Painter& p, ui::Area a) { p.draw_rect(a); }

}  // namespace

// Lightness L* of the colours (CIELAB): 100, 46, 84, 68, 18; under the simulations of
// protanopia, deuteranopia and tritanopia two of them are never closer than 11.
const AspectEtat& aspect(EtatFait etat) {
  static const AspectEtat aspects[] = {
      {"○", "pas posée", ui::Color{255, 255, 255}, ui::Color{118, 118, 118}},
      {"!", "pas sue", ui::Color{195, 62, 0}, ui::white},
      {"⌛", "lente", ui::Color{238, 208, 60}, ui::black},
      {"?", "à confirmer", ui::Color{110, 170, 230}, ui::black},
      {"√", "sue", ui::Color{0, 40, 105}, ui::white},
  };
  return aspects[static_cast<int>(etat)];
}

void dessiner_symbole(ui::Painter& p, ui::Area c, const std::string& symbole, ui::Color encre) {
  const auto at = [&c](double x, double y) {
    return ui::Point{c.left + x * c.width, c.top + y * c.height};
  };
  const double u = c.height;
  if (symbole == "√") {
    p.no_brush();
    p.set_pen({encre, 0.12 * u});
    ui::Path coche;
    coche.move_to(at(0.22, 0.52)).line_to(at(0.42, 0.74)).line_to(at(0.78, 0.24));
    p.draw(coche);
  } else if (symbole == "!") {
    p.no_brush();
    p.set_pen({encre, 0.13 * u});
    ui::Path barre;
    barre.move_to(at(0.5, 0.2)).line_to(at(0.5, 0.58));
    p.draw(barre);
    p.no_pen();
    p.set_brush(encre);
    p.draw_ellipse({c.left + 0.42 * c.width, c.top + 0.7 * u, 0.16 * c.width, 0.16 * u});
  } else if (symbole == "⌛") {
    // An hourglass: it takes time.
    p.set_pen({encre, 0.06 * u});
    p.set_brush(encre);
    ui::Path sablier;
    sablier.add_polygon({at(0.3, 0.2), at(0.7, 0.2), at(0.5, 0.5)});
    sablier.add_polygon({at(0.5, 0.5), at(0.7, 0.8), at(0.3, 0.8)});
    p.draw(sablier);
  } else if (symbole == "○") {
    p.no_brush();
    p.set_pen({encre, 0.045 * u});
    p.draw_ellipse({c.left + 0.25 * c.width, c.top + 0.25 * u, 0.5 * c.width, 0.5 * u});
  } else {
    p.set_pen({encre, 1});
    p.draw_text(c, symbole, 0.82 * u, ui::Painter::Align::center);
  }
}

namespace {

double lineaire(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ui::Color c) {
  return 0.2126 * lineaire(c.red) + 0.7152 * lineaire(c.green) + 0.0722 * lineaire(c.blue);
}

}  // namespace

ui::Color teinte_part(double part) {
  // Three stops of falling lightness (L* 75, 62, 18): «personne», half the class, «tous».
  constexpr ui::Color arrets[] = {{240, 170, 100}, {150, 150, 180}, {0, 40, 105}};
  const double x = std::clamp(part, 0.0, 1.0) * 2;
  const int k = std::min(1, static_cast<int>(x));
  const double t = x - k;
  const auto melange = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  const ui::Color& a = arrets[k];
  const ui::Color& b = arrets[k + 1];
  return {melange(a.red, b.red), melange(a.green, b.green), melange(a.blue, b.blue)};
}

ui::Color encre_sur(ui::Color fond) {
  // Whichever of black and white stands out more: at least 4.58:1 on any colour.
  const double y = luminance(fond);
  return (y + 0.05) / 0.05 >= 1.05 / (y + 0.05) ? ui::black : ui::white;
}

namespace {

// «6 fois 8»: the other factor, then the table.
std::string fois(int facteur, int table) {
  return std::to_string(facteur) + " fois " + std::to_string(table);
}

// Slots of a one-line key laid out in a picture of `unites` x `hauteur_unites` units, fit to
// its place: the slot from `debut` to `fin` units, as fractions of the picture.
ui::Area fraction(double debut, double fin, double haut, double bas, double unites,
                  double hauteur_unites, double rapport) {
  // The grid keeps its shape: as large as fits, centred.
  const double w = std::min(1.0, rapport * hauteur_unites / unites);
  const double h = std::min(1.0, unites / (rapport * hauteur_unites));
  const double x0 = (1 - w) / 2, y0 = (1 - h) / 2;
  return {x0 + w * debut / unites, y0 + h * haut / hauteur_unites, w * (fin - debut) / unites,
          h * (bas - haut) / hauteur_unites};
}

}  // namespace

CarteFaits::CarteFaits(ui::Container& fenetre, const std::string& nom)
    : image_(fenetre, nom),
      grille_(std::make_unique<ui::AccessibleGrid>(image_, 9, 9, [](int ligne, int colonne) {
        return ui::Area{(colonne + 1) / 10.0, (ligne + 1) / 10.0, 0.1, 0.1};
      })) {
  image_.set_drawing([this](ui::Painter& p) { dessiner(p); });
  image_.hide();
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a) grille_->set_cell_name(b - 1, a - 1, fois(a, b));
}

void CarteFaits::placer(int gauche, int haut, int cote) {
  cote_ = cote;
  image_.move(gauche, haut, 10 * cote, 10 * cote);
}

void CarteFaits::remplir(int facteur, int table, const std::string& texte, ui::Color fond,
                         ui::Color encre, const std::string& dit) {
  const std::string description = fois(facteur, table) + "\u00a0: " + dit;
  cases_[indice(facteur, table)] = {texte, fond, encre, description};
  grille_->set_cell_name(table - 1, facteur - 1, description);
  allumer(table);
}

void CarteFaits::eteindre(int table) {
  for (int a = 1; a <= 9; ++a) {
    const std::string description = fois(a, table) + "\u00a0: table pas jouée";
    cases_[indice(a, table)] = {"", pale, ui::black, description};
    grille_->set_cell_name(table - 1, a - 1, description);
  }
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
      const std::string encre = std::to_string(c.encre.red) + ',' + std::to_string(c.encre.green) +
                                ',' + std::to_string(c.encre.blue);
      p.stamp(c.texte + encre, zone,
              [&](ui::Painter& q) { dessiner_symbole(q, zone, c.texte, c.encre); });
    }
  // The cell the arrow keys reached, framed while the map has the keyboard's focus.
  if (grille_->has_focus()) {
    p.no_brush();
    p.set_pen({ui::black, 0.12});
    rectangle(p, {grille_->current_column() + 1.06, grille_->current_row() + 1.06, 0.88, 0.88});
    p.set_pen({ui::Color{255, 200, 0}, 0.05});
    rectangle(p, {grille_->current_column() + 1.06, grille_->current_row() + 1.06, 0.88, 0.88});
  }
}

CleFaits::CleFaits(ui::Container& fenetre, const std::string& nom) : image_(fenetre, nom) {
  grille_ = std::make_unique<ui::AccessibleGrid>(image_, 1, nb_etats_faits, [this](int, int k) {
    const double rapport = image_.height() > 0 ? 1.0 * image_.width() / image_.height() : 1.0;
    const double x = 22.0 * (k % 3);
    const double y = 5.0 * (k / 3);
    return fraction(x, x + 22, y, y + 4, 66, 9, rapport);
  });
  grille_->set_name("Clé de la carte");
  for (int k = 0; k < nb_etats_faits; ++k)
    grille_->set_cell_name(
        0, k,
        std::string("Clé\u00a0: ") + aspect(static_cast<EtatFait>(nb_etats_faits - 1 - k)).legende);
  image_.set_drawing([](ui::Painter& p) {
    // Two rows of slots of 22 units, each a square swatch of 4 units and its word: from «sue» to
    // «pas posée».
    p.fit(66, 9);
    for (int k = 0; k < nb_etats_faits; ++k) {
      const AspectEtat& a = aspect(static_cast<EtatFait>(nb_etats_faits - 1 - k));
      const double x = 22.0 * (k % 3);
      const double y = 5.0 * (k / 3);
      p.set_brush(a.fond);
      p.set_pen({gris_filet, 0.15});
      rectangle(p, {x, y, 4, 4});
      dessiner_symbole(p, {x, y, 4, 4}, a.symbole, a.encre);
      p.set_pen({ui::black, 1});
      p.draw_text({x + 5, y, 17, 4}, a.legende, 2.6, ui::Painter::Align::left);
    }
  });
  image_.hide();
}

void CleFaits::placer(int gauche, int haut, int largeur, int hauteur) {
  image_.move(gauche, haut, largeur, hauteur);
}

EchelleFaits::EchelleFaits(ui::Container& fenetre, const std::string& nom) : image_(fenetre, nom) {
  grille_ = std::make_unique<ui::AccessibleGrid>(image_, 1, 3, [this](int, int k) {
    const double rapport = image_.height() > 0 ? 1.0 * image_.width() / image_.height() : 1.0;
    // «personne» and the scale, «tous», the cell asked to nobody and its words.
    constexpr double debut[] = {0, 29.5, 37};
    constexpr double fin[] = {29.5, 36, 63};
    return fraction(debut[k], fin[k], 0, 4, 63, 4, rapport);
  });
  grille_->set_name("Clé de la carte de la classe");
  grille_->set_cell_name(
      0, 0, "Clé\u00a0: orange clair, personne ne la sait parmi les élèves interrogés");
  grille_->set_cell_name(0, 1, "Clé\u00a0: bleu foncé, tous les élèves interrogés la savent");
  grille_->set_cell_name(0, 2, "Clé\u00a0: case blanche et tiret, jamais posée");
  image_.set_drawing([](ui::Painter& p) {
    // «personne», eleven steps of the scale, «tous»; then the cell of a fact asked to nobody.
    p.fit(63, 4);
    p.set_pen({ui::black, 1});
    p.draw_text({0, 0, 10.5, 4}, "personne", 2.4, ui::Painter::Align::left);
    for (int k = 0; k <= 10; ++k) {
      p.set_brush(teinte_part(k / 10.0));
      p.no_pen();
      rectangle(p, {11.5 + 1.6 * k, 0.5, 1.6, 3});
    }
    p.no_brush();
    p.set_pen({gris_filet, 0.1});
    rectangle(p, {11.5, 0.5, 17.6, 3});
    p.set_pen({ui::black, 1});
    p.draw_text({30, 0, 6, 4}, "tous", 2.4, ui::Painter::Align::left);
    p.set_brush(fond_jamais_posee);
    p.set_pen({gris_filet, 0.15});
    rectangle(p, {37, 0, 4, 4});
    p.set_pen({encre_jamais_posee, 1});
    p.draw_text({37, 0, 4, 4}, "–", 2.6, ui::Painter::Align::center);
    p.set_pen({ui::black, 1});
    p.draw_text({42, 0, 21, 4}, "jamais posée", 2.4, ui::Painter::Align::left);
  });
  image_.hide();
}

void EchelleFaits::placer(int gauche, int haut, int largeur, int hauteur) {
  image_.move(gauche, haut, largeur, hauteur);
}

void EchelleFaits::montrer(bool oui) {
  if (oui)
    image_.show();
  else
    image_.hide();
}

void CleFaits::montrer(bool oui) {
  if (oui)
    image_.show();
  else
    image_.hide();
}

}  // namespace vimbalo
