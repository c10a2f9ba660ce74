// The podium of the best scores: three steps sketched in magenta on black, the winner's step
// in the middle.
//
// The sketch is laid out on a 290 x 180 grid, scaled to fit the given area and centred in it.
// Its lines are drawn slightly bowed and overshooting at the corners, as if drawn by hand, and
// the step numbers are pen strokes rather than text so that they look the same everywhere.

#include <algorithm>
#include <array>
#include <cmath>

#include "play/dessins.h"
#include "ui/painter.h"

namespace vimbalo {

namespace {

constexpr double largeur_grille = 290.0;
constexpr double hauteur_grille = 180.0;
constexpr double sol = 164.0;

ui::Point operator+(ui::Point a, ui::Point b) { return {a.x + b.x, a.y + b.y}; }
ui::Point operator-(ui::Point a, ui::Point b) { return {a.x - b.x, a.y - b.y}; }
ui::Point operator*(ui::Point a, double k) { return {a.x * k, a.y * k}; }

// A hand-drawn stroke from a to b: bowed sideways by `courbure` (a fraction of its length) and
// running on a little past both ends.
void trait(ui::Path& path, ui::Point a, ui::Point b, double courbure, double depassement) {
  const ui::Point d = b - a;
  const double longueur = std::hypot(d.x, d.y);
  if (longueur <= 0.0) return;
  const ui::Point unite = d * (1.0 / longueur);
  const ui::Point normale{-unite.y, unite.x};
  const ui::Point debut = a - unite * depassement;
  const ui::Point fin = b + unite * depassement;
  path.move_to(debut).quad_to((debut + fin) * 0.5 + normale * (courbure * longueur), fin);
}

struct Marche {
  double gauche, droite, haut;
};

// 2 on the left, 1 in the middle, 3 on the right.
constexpr std::array<Marche, 3> marches{{
    {36.0, 110.0, 80.0},
    {110.0, 180.0, 40.0},
    {180.0, 254.0, 106.0},
}};

ui::Path dessin_des_marches() {
  ui::Path p;
  // Small fixed wobbles, different for every stroke, so that no two lines look ruled.
  constexpr double courbures[] = {0.016, -0.012, 0.010, -0.018, 0.014, -0.011, 0.017, -0.015};
  int k = 0;
  auto suivante = [&]() { return courbures[k++ % 8]; };
  for (const Marche& m : marches) {
    trait(p, {m.gauche, m.haut}, {m.droite, m.haut + 0.6}, suivante(), 3.0);
    trait(p, {m.gauche, m.haut}, {m.gauche - 0.5, sol}, suivante(), 2.0);
    trait(p, {m.droite, m.haut + 0.6}, {m.droite + 0.5, sol}, suivante(), 2.0);
  }
  // The ground the podium stands on.
  trait(p, {14.0, sol + 0.5}, {276.0, sol - 0.5}, 0.004, 0.0);
  return p;
}

// The digits, drawn as pen strokes in a box `h` high whose top-left corner is `o`.
ui::Path chiffre(int n, ui::Point o, double h) {
  const double w = 0.62 * h;
  auto at = [&](double x, double y) { return ui::Point{o.x + x * w, o.y + y * h}; };
  ui::Path p;
  switch (n) {
    case 1:
      p.move_to(at(0.12, 0.26)).quad_to(at(0.40, 0.14), at(0.58, 0.0)).line_to(at(0.56, 1.0));
      p.move_to(at(0.18, 1.0)).line_to(at(0.92, 1.0));
      break;
    case 2:
      p.move_to(at(0.06, 0.26));
      p.cubic_to(at(0.14, -0.06), at(0.96, -0.08), at(0.92, 0.30));
      p.cubic_to(at(0.88, 0.52), at(0.40, 0.72), at(0.04, 1.0));
      p.line_to(at(1.0, 0.99));
      break;
    default:
      p.move_to(at(0.06, 0.16));
      p.cubic_to(at(0.30, -0.06), at(0.96, -0.04), at(0.90, 0.22));
      p.cubic_to(at(0.86, 0.40), at(0.62, 0.46), at(0.36, 0.47));
      p.cubic_to(at(1.08, 0.46), at(1.08, 1.02), at(0.50, 1.0));
      p.cubic_to(at(0.30, 1.0), at(0.12, 0.96), at(0.02, 0.84));
      break;
  }
  return p;
}

ui::Path dessin_des_chiffres() {
  ui::Path p;
  const int numeros[] = {2, 1, 3};
  for (std::size_t i = 0; i < marches.size(); ++i) {
    const Marche& m = marches[i];
    const double hauteur = sol - m.haut;
    const double h = std::min(0.6 * hauteur, 30.0 + 0.12 * hauteur);
    const double w = 0.62 * h;
    const double milieu = m.haut + std::min(48.0, hauteur / 2.0);
    p.add_path(chiffre(numeros[i], {(m.gauche + m.droite - w) / 2.0, milieu - h / 2.0}, h));
  }
  return p;
}

}  // namespace

ui::Picture::Drawing dessin_podium() {
  return [](ui::Painter& p) {
    p.fill(ui::black);
    const double echelle = p.fit(largeur_grille, hauteur_grille);

    // Pens thin out with the picture, but never below one device pixel.
    const double pixel = 1.0 / echelle;
    p.no_brush();
    p.set_pen({ui::magenta, std::max(3.0, 1.2 * pixel)});
    p.draw(dessin_des_marches());
    p.set_pen({ui::magenta, std::max(5.5, 1.5 * pixel)});
    p.draw(dessin_des_chiffres());
  };
}

}  // namespace vimbalo
