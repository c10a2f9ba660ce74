// The right / wrong pumpkins: one ribbed pumpkin with a stalk, a carved face and two moods.
//
// The pumpkin is laid out on a 100 x 100 grid, scaled to the largest square that fits the
// given area and centred in it, so it keeps its shape whatever the control's size.

#include <algorithm>

#include "play/dessins.h"
#include "ui/painter.h"

namespace vimbalo {

namespace {

constexpr double cote_grille = 100.0;

constexpr ui::Color gris_contour{150, 150, 150};
constexpr ui::Color brun_tige{120, 78, 36};

enum class Humeur { contente, triste };

// One rib of the body: an upright ellipse.
struct Cote {
  double cx, cy, rx, ry;
};

// Back to front: the outer ribs, then the middle ones, then the front one, each drawn over the
// previous ones so that their outlines make the pumpkin's grooves.
constexpr Cote cotes[] = {
    {27.0, 61.0, 21.0, 31.0}, {73.0, 61.0, 21.0, 31.0}, {37.0, 60.0, 20.0, 35.0},
    {63.0, 60.0, 20.0, 35.0}, {50.0, 59.0, 17.0, 37.0},
};

ui::Area boite(const Cote& c) { return {c.cx - c.rx, c.cy - c.ry, 2.0 * c.rx, 2.0 * c.ry}; }

ui::Path tige() {
  ui::Path p;
  p.move_to({44.0, 27.0}).quad_to({43.0, 15.0}, {49.0, 5.0}).line_to({57.0, 8.0});
  p.quad_to({52.0, 16.0}, {56.0, 27.0}).close();
  return p;
}

ui::Path vrille() {
  ui::Path p;
  p.move_to({54.0, 17.0}).cubic_to({60.0, 10.0}, {71.0, 11.0}, {70.0, 19.0});
  p.cubic_to({69.5, 24.0}, {63.0, 23.5}, {64.5, 19.0});
  return p;
}

ui::Path yeux_et_nez() {
  ui::Path p;
  p.add_polygon({{25.0, 50.0}, {43.0, 50.0}, {35.0, 35.0}});
  p.add_polygon({{57.0, 50.0}, {75.0, 50.0}, {65.0, 35.0}});
  p.add_polygon({{45.5, 61.0}, {54.5, 61.0}, {50.0, 54.0}});
  return p;
}

// A wide grin: a crescent curving upwards with two teeth on top and one below.
ui::Path sourire() {
  ui::Path bouche;
  bouche.move_to({20.0, 61.0}).quad_to({50.0, 80.0}, {80.0, 61.0});
  bouche.quad_to({50.0, 104.0}, {20.0, 61.0}).close();

  ui::Path dents;
  dents.add_rect({34.0, 60.0, 7.0, 15.5});
  dents.add_rect({59.0, 60.0, 7.0, 15.5});
  dents.add_rect({46.5, 78.5, 7.0, 15.0});
  return bouche.subtracted(dents);
}

// A sulky mouth: a crescent curving downwards, thinning out at the corners.
ui::Path moue() {
  ui::Path bouche;
  bouche.move_to({27.0, 85.0}).quad_to({50.0, 55.0}, {73.0, 85.0});
  bouche.quad_to({50.0, 68.0}, {27.0, 85.0}).close();
  return bouche;
}

void citrouille(ui::Painter& p, ui::Color remplissage, Humeur humeur) {
  const double echelle = p.fit(cote_grille, cote_grille);
  // Outlines thin out with the picture, but never below one device pixel.
  const double contour = std::max(2.4, 1.0 / echelle);

  // The stalk goes behind the body, which hides its foot.
  p.set_pen({gris_contour, contour});
  p.set_brush(brun_tige);
  p.draw(tige());

  p.set_brush(remplissage);
  for (const Cote& c : cotes) p.draw_ellipse(boite(c));

  // A streak of light on the upper left gives the body some roundness.
  ui::Path reflet;
  reflet.move_to({22.0, 45.0}).quad_to({22.0, 34.0}, {30.0, 28.5});
  p.set_pen({ui::white, 3.5, 110});
  p.no_brush();
  p.draw(reflet);

  // The curly tendril lies over the top of the body.
  p.set_pen({gris_contour, std::max(2.0, 1.0 / echelle)});
  p.draw(vrille());

  p.no_pen();
  p.set_brush(ui::black);
  p.draw(yeux_et_nez());
  p.draw(humeur == Humeur::contente ? sourire() : moue());
}

}  // namespace

ui::Picture::Drawing dessin_citrouille_gagne() {
  return [](ui::Painter& p) { citrouille(p, ui::green, Humeur::contente); };
}

ui::Picture::Drawing dessin_citrouille_perdu() {
  return [](ui::Painter& p) { citrouille(p, ui::red, Humeur::triste); };
}

}  // namespace vimbalo
