// The about window's picture: a classroom blackboard in a wooden frame, a multiplication and its
// answer in chalk, a gold star for the right answer, chalk and a duster on the ledge.
//
// Laid out on a 120 x 98 grid, scaled to the largest such area that fits the control and
// centred in it, so that it keeps its shape whatever the window's scale.

#include <cmath>
#include <numbers>

#include "admin/fapropos.h"
#include "ui/painter.h"

namespace vimbalo {

namespace {

using ui::Area;
using ui::Color;
using ui::Painter;
using ui::Point;

constexpr double largeur = 120.0;
constexpr double hauteur = 98.0;

constexpr Color craie{244, 244, 232};
constexpr Color craie_jaune{255, 222, 92};

void cadre(Painter& p) {
  // Shadow under the frame.
  p.no_pen();
  p.set_brush({0, 0, 0}, 55);
  p.draw_rounded_rect({4, 5, 116, 88}, 5);

  p.set_vertical_gradient(0, {205, 150, 88}, 90, {146, 94, 44});
  p.set_pen({{98, 60, 26}, 0.8});
  p.draw_rounded_rect({1, 1, 116, 88}, 5);

  p.set_radial_gradient({52, 36}, 70, {44, 112, 76}, {24, 70, 47});
  p.set_pen({{84, 50, 20}, 1.2});
  p.draw_rounded_rect({9, 8, 100, 70}, 2);

  // The chalk wiped off earlier lessons.
  p.no_pen();
  p.set_brush(ui::white, 16);
  p.draw_ellipse({16, 50, 46, 18});
  p.draw_ellipse({58, 14, 40, 14});
  p.set_brush(ui::white, 10);
  p.draw_ellipse({30, 22, 60, 30});
}

void texte_craie(Painter& p, Area zone, const std::string& texte, double taille, Color c, int alpha,
                 Painter::Align alignement) {
  p.set_pen({c, 1, alpha});
  p.draw_text(zone, texte, taille, alignement);
}

void operations(Painter& p) {
  using A = Painter::Align;
  texte_craie(p, {12, 18, 60, 26}, "7 × 8 =", 17, craie, 255, A::right);
  texte_craie(p, {74, 18, 30, 26}, "56", 19, craie_jaune, 255, A::left);
  // The answer underlined twice, as the teacher does.
  p.set_pen({craie_jaune, 1.3});
  p.draw(ui::Path().move_to({74, 42}).line_to({96, 41}));
  p.draw(ui::Path().move_to({75, 44.5}).line_to({94, 43.8}));

  texte_craie(p, {14, 50, 58, 16}, "3 × 4 =", 10, craie, 150, A::right);
  texte_craie(p, {74, 50, 30, 16}, "12", 10, craie, 150, A::left);
  texte_craie(p, {14, 62, 58, 14}, "9 × 6 =", 10, craie, 150, A::right);
  texte_craie(p, {74, 62, 30, 14}, "?", 10, craie, 150, A::left);
}

void etoile(Painter& p, Point centre, double rayon) {
  ui::Path branches;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = (i % 2 == 0) ? rayon : rayon * 0.45;
    const Point sommet{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    if (i == 0)
      branches.move_to(sommet);
    else
      branches.line_to(sommet);
  }
  branches.close();
  p.set_radial_gradient(centre, rayon, {255, 240, 140}, {240, 170, 20});
  p.set_pen({{170, 100, 10}, 0.8});
  p.draw(branches);
}

void rebord(Painter& p) {
  p.set_vertical_gradient(84, {160, 104, 50}, 94, {112, 70, 30});
  p.set_pen({{90, 54, 22}, 0.8});
  p.draw_rounded_rect({4, 84, 110, 9}, 2);

  // The duster: a wooden back on grey felt.
  p.set_pen({{70, 40, 18}, 0.6});
  p.set_brush({196, 140, 80});
  p.draw_rounded_rect({18, 78, 22, 5}, 1.5);
  p.set_brush({110, 112, 124});
  p.draw(ui::Path().add_rect({18, 82.5, 22, 2.5}));

  // Two sticks of chalk.
  p.set_pen({{170, 170, 160}, 0.5});
  p.set_brush(craie);
  p.draw_rounded_rect({70, 81, 15, 3.4}, 1.6);
  p.set_brush(craie_jaune);
  p.draw_rounded_rect({89, 81.5, 10, 3.2}, 1.5);
}

}  // namespace

ui::Picture::Drawing dessin_tableau() {
  return [](Painter& p) {
    p.fit(largeur, hauteur);
    cadre(p);
    operations(p);
    etoile(p, {100, 17}, 8.5);
    rebord(p);
  };
}

}  // namespace vimbalo
