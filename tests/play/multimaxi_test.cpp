// A "Le Multi Maxi" turn: twelve right answers, then the mistake that ends it.

#include "banc_ecran.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class MultiMaxi : public BancEcran {
 protected:
  MultiMaxi() {
    classes({"CM1"});
    options(1, Options{});
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
    ecrire("record1.001", {"records 100% niveau 1", ",0", ",0", ",0", "records MAXI MAXI niveau 1",
                           "Zo\xE9,15", "Marc,10", ",0"});
  }
};

TEST_F(MultiMaxi, DouzeBonnesReponsesPuisUneErreur) {
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, false);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Le Multi Maxi");
  EXPECT_FALSE(f.Enbx.visible());
  EXPECT_EQ(f.E1.caption(), "ZOÉ (15X)");
  EXPECT_EQ(f.E2.caption(), "MARC (10X)");
  EXPECT_EQ(f.E3.caption(), "La place est libre !");

  pose(1, 1);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_TRUE(f.Eespion.visible());
  EXPECT_TRUE(f.Eespion.enabled());
  EXPECT_TRUE(f.Emaxi.visible());
  EXPECT_EQ(f.Emaxic.caption() + f.Emaxid.caption() + f.Emaxiu.caption(), "015");
  EXPECT_EQ(f.Ec.caption() + f.Ed.caption() + f.Eu.caption(), "000");
  EXPECT_FALSE(f.Fbarregagne.visible());
  EXPECT_FALSE(f.Enbgagne.visible());

  const ui::Rect place_gagne = f.Egagne.geometry();
  const ui::Rect place_rep_gagne = f.Erepgagne.geometry();
  const ui::Rect place_egal_gagne = f.Eegalgagne.geometry();
  const ui::Rect place_citrouille = f.Dgagne.geometry();
  for (int i = 1; i <= 12; ++i) {
    const int a = i % 9 + 1;
    const int b = (i * 4) % 9 + 1;
    pose(a, b);
    fs_.clock.advance(3);
    repond(f.produit);
    EXPECT_EQ(f.Eoperation.caption(), " " + std::to_string(a) + " X " + std::to_string(b));
  }
  EXPECT_EQ(f.Ec.caption() + f.Ed.caption() + f.Eu.caption(), "012");
  EXPECT_EQ(f.Egagne.caption(), " 3 X 9");  // the twelfth answered, posed at i = 11
  EXPECT_EQ(f.Egagne.fore_color(), ui::green);

  const int attendu = f.produit;
  const std::string operation = f.Eoperation.caption();
  fs_.clock.advance(4);
  repond(attendu + 1);

  // The mistake stays a moment on the green line's place, in red.
  EXPECT_EQ(d_.etape, 7);
  EXPECT_FALSE(f.Mpied.enabled());
  EXPECT_TRUE(f.Mpause.enabled());
  EXPECT_EQ(f.Eperdu.geometry().left, place_gagne.left);
  EXPECT_EQ(f.Eperdu.geometry().top, place_gagne.top);
  EXPECT_EQ(f.Erepperdu.geometry().left, place_rep_gagne.left);
  EXPECT_EQ(f.Erepperdu.geometry().top, place_rep_gagne.top);
  EXPECT_EQ(f.Eegalperdu.geometry().top, place_egal_gagne.top);
  EXPECT_EQ(f.Dperdu.geometry().top, place_citrouille.top);
  EXPECT_EQ(f.Eperdu.caption(), operation);
  EXPECT_EQ(f.Erepperdu.caption(), " " + std::to_string(attendu));
  EXPECT_EQ(f.Eperdu.fore_color(), ui::red);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&f.Eperdu, &f.Erepperdu, &f.Eegalperdu, &f.Dperdu})
    EXPECT_TRUE(c->visible()) << c->name();
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&f.Egagne, &f.Erepgagne, &f.Eegalgagne, &f.Dgagne})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(d_.nb_mauvaises_reponses, 0);
  EXPECT_FALSE(f.Emessage2.visible());

  // During the pause keys and countdown ticks do nothing.
  const auto pendant = etat_visible(f);
  touche(ui::vk::enter);
  touche(ui::vk::numpad0 + 4);
  f.Mpied.tick();
  EXPECT_EQ(d_.etape, 7);
  EXPECT_EQ(etat_visible(f), pendant);

  f.Mpause.tick();
  EXPECT_FALSE(f.Mpause.enabled());
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage2.caption(), " 12 multiplications en  40 secondes");
  EXPECT_EQ(f.Emessage1.caption(), "tu es second!");
  EXPECT_EQ(f.E1.caption(), "ZOÉ (15X)");
  EXPECT_EQ(f.E2.caption(), "PAUL (12X)");
  EXPECT_EQ(f.E3.caption(), "MARC (10X)");
  EXPECT_FALSE(f.Eespion.visible());
  EXPECT_FALSE(f.Eespion.enabled());
  EXPECT_FALSE(f.Ec.visible());
  EXPECT_FALSE(f.Emaxi.visible());
  EXPECT_TRUE(f.Etps_valeur.visible());
  EXPECT_FALSE(f.Enbx.visible());
  EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,, 1, 0, 1, 0, 0, 12, 40\r\n");
  EXPECT_EQ(octets("record1.001"),
            "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\nZo\xE9"
            ",15\r\nPaul,12\r\nMarc,10\r\n");

  // The next turn's record to beat comes from the podium just updated, and the pause never
  // fires again.
  fs_.clock.advance(Fgenerale::delai_resume);
  pose(1, 1);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Emaxic.caption() + f.Emaxid.caption() + f.Emaxiu.caption(), "015");
  f.Mpause.tick();
  EXPECT_EQ(d_.etape, 6);
}

TEST_F(MultiMaxi, UnTempsEcouleFinitLeTour) {
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, false);
  pose(3, 3);
  touche(ui::vk::enter);
  for (int i = 0; i < 20; ++i) f.Mpied.tick();
  EXPECT_EQ(d_.etape, 7);
  EXPECT_EQ(f.Eperdu.caption(), " 3 X 3");
  EXPECT_EQ(f.Erepperdu.caption(), " 9");
  f.Mpause.tick();
  EXPECT_EQ(f.Emessage2.caption(), " 0 multiplications en  0 secondes");
  EXPECT_FALSE(f.Emessage1.visible());
}

struct CasCellules {
  std::string record;
  std::string c, d, u;
};

void PrintTo(const CasCellules& c, std::ostream* os) {
  *os << "record " << c.record << " -> " << c.c << " | " << c.d << " | " << c.u;
}

class CellulesDuMaxi : public MultiMaxi, public ::testing::WithParamInterface<CasCellules> {};

TEST_P(CellulesDuMaxi, MontrentLeRecordEnEntier) {
  ecrire("record1.001", {"records 100% niveau 1", ",0", ",0", ",0", "records MAXI MAXI niveau 1",
                         "Ana," + GetParam().record, ",0", ",0"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, false);
  pose(1, 1);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Emaxic.caption(), GetParam().c);
  EXPECT_EQ(f.Emaxid.caption(), GetParam().d);
  EXPECT_EQ(f.Emaxiu.caption(), GetParam().u);
  // However many digits, the hundreds cell holds them and stays left of the tens.
  EXPECT_GE(f.Emaxic.width(), f.Emaxic.text_width());
  EXPECT_LT(f.Emaxic.left() + f.Emaxic.width(), f.Emaxid.left());
}

INSTANTIATE_TEST_SUITE_P(
    Records, CellulesDuMaxi,
    ::testing::Values(CasCellules{"0", "0", "0", "0"}, CasCellules{"7", "0", "0", "7"},
                      CasCellules{"42", "0", "4", "2"}, CasCellules{"123", "1", "2", "3"},
                      CasCellules{"1234", "12", "3", "4"}, CasCellules{"98765", "987", "6", "5"}),
    [](const auto& info) { return "Record" + info.param.record; });

}  // namespace
}  // namespace vimbalo::test
