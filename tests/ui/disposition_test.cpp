// The layout check every screen's captures go through finds each kind of fault, and only those.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/disposition.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/push_button.h"
#include "ui/window.h"

namespace vimbalo::test {
namespace {

using Defauts = std::vector<std::string>;

void place(ui::Control& c, int gauche, int haut, int largeur, int hauteur) {
  c.move(gauche, haut, largeur, hauteur);
  c.show();
}

TEST(Disposition, UnEcranBienRangeNAAucunDefaut) {
  ui::Window w("Fessai", 6000, 3000);
  ui::Label a(w, "Ea");
  a.set_caption("Bonjour");
  place(a, 120, 120, 2400, 300);
  ui::PushButton b(w, "Bok");
  place(b, 3000, 120, 1200, 450);
  ui::Label cache(w, "Ecache");
  place(cache, 120, 120, 2400, 300);
  cache.hide();  // hidden controls do not count
  EXPECT_EQ(defauts_de_disposition(w), Defauts{});
}

TEST(Disposition, TrouveChaqueSorteDeDefaut) {
  ui::Window w("Fessai", 6000, 3000);
  ui::Label coupee(w, "Ecoupee");
  coupee.set_caption("Une légende bien trop longue pour sa place");
  place(coupee, 120, 120, 600, 300);
  ui::PushButton dehors(w, "Bdehors");
  place(dehors, 5500, 2700, 1200, 450);
  ui::PushButton dessus(w, "Bdessus");
  place(dessus, 300, 200, 1200, 450);
  ui::Label repliee(w, "Erepliee");
  repliee.set_caption(
      "Des mots qui passent à la ligne, bien plus nombreux que la place ne le permet");
  place(repliee, 120, 2000, 1500, 300);
  EXPECT_EQ(defauts_de_disposition(w),
            (Defauts{"Ecoupee is cut: Une légende bien trop longue pour sa place",
                     "Ecoupee runs into Bdessus", "Bdehors leaves its container",
                     "Erepliee is cut: Des mots qui passent à la ligne, bien plus nombreux que la "
                     "place ne le permet"}));
}

TEST(Disposition, RegardeDansLesCadres) {
  ui::Window w("Fessai", 6000, 3000);
  ui::Frame cadre(w, "Fcadre");
  place(cadre, 120, 120, 3000, 1500);
  ui::PushButton un(cadre, "Bun");
  place(un, 120, 240, 1200, 450);
  ui::PushButton deux(cadre, "Bdeux");
  place(deux, 600, 300, 1200, 450);
  ui::PushButton hors(cadre, "Bhors");
  place(hors, 2500, 1200, 1200, 450);
  EXPECT_EQ(defauts_de_disposition(w),
            (Defauts{"Bun runs into Bdeux", "Bhors leaves its container"}));
}

TEST(Disposition, AccepteLesSuperpositionsNommeesSeulement) {
  ui::Window w("Fessai", 6000, 3000);
  ui::Label a1(w, "Erang_1");
  place(a1, 120, 120, 2000, 300);
  ui::Label a2(w, "Erang_2");
  place(a2, 120, 400, 2000, 300);
  ui::Label autre(w, "Eautre");
  place(autre, 1000, 300, 2000, 300);
  EXPECT_EQ(defauts_de_disposition(w, {{"Erang_*", "Erang_*"}}),
            (Defauts{"Erang_1 runs into Eautre", "Erang_2 runs into Eautre"}));
  EXPECT_EQ(defauts_de_disposition(w, {{"Erang_*", "Erang_*"}, {"Eautre", "Erang_2"}}),
            Defauts{"Erang_1 runs into Eautre"});
}

}  // namespace
}  // namespace vimbalo::test
