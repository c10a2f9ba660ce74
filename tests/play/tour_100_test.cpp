// A whole "Le 100 %" turn: answers, time-out, bars, counters, summary, podium and files.

#include "banc_ecran.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Tour100 : public BancEcran {
 protected:
  Tour100() {
    classes({"CM1"});
    options(1, Options{});  // level 1: 5 multiplications, 2 seconds, every table
    roster(1, {"Paul,,1,0,0,0,0,0,0",
               "L\xE9"
               "a,,2,0,0,0,0,0,0"});
  }

  // The last rectangle drawn in a group, as {left, top, right, bottom}.
  std::vector<int> rectangle(int groupe) const {
    std::vector<int> r;
    for (const ui::DrawOp& op : f_->drawing())
      if (op.group == groupe) r = {op.x1, op.y1, op.x2, op.y2};
    return r;
  }
  int longueur(int groupe) const {
    const auto r = rectangle(groupe);
    return r.empty() ? 0 : r[2] - r[0];
  }
};

TEST_F(Tour100, TroisBonnesDeuxMauvaisesDontUnTempsEcoule) {
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Le 100 %");
  EXPECT_EQ(f.Emessage1.caption(), "Paul, tu es niveau  1");
  EXPECT_EQ(f.Enbx_valeur.caption(), "5");
  EXPECT_EQ(f.Etps.caption(), "Temps de réflexion :");
  EXPECT_EQ(f.Etps_valeur.caption(), "2 s");
  EXPECT_EQ(f.E1.caption(), "La place est libre !");
  EXPECT_TRUE(f.Dpodium.visible());
  EXPECT_TRUE(f.Estat.visible());

  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 7 X 8");
  EXPECT_TRUE(f.Eegalrep.visible());
  EXPECT_FALSE(f.Etitre.visible());
  EXPECT_FALSE(f.Estat.visible());
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_EQ(f.Mpied.interval(), 100);
  EXPECT_TRUE(f.Fbarregagne.visible());
  EXPECT_EQ(f.Fbarregagne.width(), 3975);

  // 1: right.
  fs_.clock.advance(10);
  pose(3, 4);
  repond(56);
  EXPECT_EQ(f.Egagne.caption(), " 7 X 8");
  EXPECT_EQ(f.Erepgagne.caption(), " 56");
  EXPECT_EQ(f.Egagne.fore_color(), ui::green);
  EXPECT_TRUE(f.Dgagne.visible());
  EXPECT_EQ(f.Enbgagne.caption(), " 1 /  5");
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 822);
  EXPECT_EQ(rectangle(Fgenerale::groupe_barre_gagne),
            (std::vector<int>{f.Fbarregagne.left(), f.Fbarregagne.top(), f.Fbarregagne.left() + 822,
                              f.Fbarregagne.top() + 240}));
  EXPECT_EQ(f.Eoperation.caption(), " 3 X 4");
  EXPECT_EQ(f.Erep.caption(), "");

  // 2: wrong; the right product is shown in red and the green line is emptied.
  fs_.clock.advance(10);
  pose(6, 9);
  repond(13);
  EXPECT_EQ(f.Eperdu.caption(), " 3 X 4");
  EXPECT_EQ(f.Erepperdu.caption(), " 12");
  EXPECT_EQ(f.Eperdu.fore_color(), ui::red);
  EXPECT_EQ(f.Egagne.caption(), "");
  EXPECT_EQ(f.Erepgagne.caption(), "");
  EXPECT_FALSE(f.Eegalgagne.visible());
  EXPECT_TRUE(f.Dperdu.visible());
  EXPECT_FALSE(f.Dgagne.visible());
  EXPECT_EQ(f.Enbperdu.caption(), " 1 /  5");
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_perdu), 822);

  // 3: right.
  fs_.clock.advance(10);
  pose(2, 5);
  repond(54);
  EXPECT_EQ(f.Enbgagne.caption(), " 2 /  5");
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 1644);
  EXPECT_EQ(f.Eperdu.caption(), "");

  // 4: the time runs out; the curtain falls a twentieth of the multiplication per tick.
  fs_.clock.advance(2);
  f.Mpied.tick();
  const int pas = f.Eoperation.height() / 20;
  EXPECT_EQ(
      rectangle(Fgenerale::groupe_rideau),
      (std::vector<int>{f.Eoperation.left(), f.Eoperation.top(),
                        f.Eoperation.left() + f.Eoperation.width(), f.Eoperation.top() + pas}));
  for (int i = 2; i <= 19; ++i) f.Mpied.tick();
  EXPECT_EQ(rectangle(Fgenerale::groupe_rideau)[3], f.Eoperation.top() + 19 * pas);
  EXPECT_EQ(f.Eoperation.caption(), " 2 X 5");
  EXPECT_EQ(d_.nb_mauvaises_reponses, 1);
  pose(9, 9);
  f.Mpied.tick();
  EXPECT_EQ(d_.nb_mauvaises_reponses, 2);
  EXPECT_EQ(f.Eperdu.caption(), " 2 X 5");
  EXPECT_EQ(f.Erepperdu.caption(), " 10");
  EXPECT_EQ(f.Enbperdu.caption(), " 2 /  5");
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_perdu), 1644);
  EXPECT_TRUE(rectangle(Fgenerale::groupe_rideau).empty());
  EXPECT_EQ(f.nb_tops, 0);
  EXPECT_EQ(f.Eoperation.caption(), " 9 X 9");

  // 5: right, and the turn is over after 65 seconds.
  fs_.clock.advance(33);
  repond(81);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_FALSE(f.Mpied.enabled());
  EXPECT_EQ(f.Etitre.caption(), "Résultats");
  EXPECT_EQ(f.Emessage2.caption(),
            " 3 bonnes réponses -  2 mauvaises réponses - Soit  60 % de réussite en  1 minute 5 "
            "secondes");
  EXPECT_TRUE(f.Emessage2.visible());
  EXPECT_FALSE(f.Emessage1.visible());
  EXPECT_EQ(f.Econsigne1.caption(), "Cliquer sur un choix ou appuyer sur ENTREE pour recommencer");
  EXPECT_EQ(f.E1.caption(), "La place est libre !");
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &f.Eoperation, &f.Erep, &f.Egagne, &f.Eperdu, &f.Fbarregagne, &f.Dperdu, &f.Enbgagne})
    EXPECT_FALSE(c->visible()) << c->name();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Echoix, &f.Ejoueur, &f.Estat,
                                                            &f.Enbx, &f.Etps_valeur, &f.Dpodium})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(octets("classe.001"),
            "zz\r\nPaul,, 1, 1, 0, 60, 65, 0, 0\r\nL\xE9"
            "a,,2,0,0,0,0,0,0\r\n");  // a line nobody played stays as it was
  EXPECT_EQ(octets("record1.001"),
            "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,"
            "0\r\n");

  // Enter plays again once the summary has been seen: five right answers in 42 seconds take
  // the first place.
  fs_.clock.advance(Fgenerale::delai_resume);
  for (int i = 1; i <= 6; ++i) pose(i, 2);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 0);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_perdu), 0);
  for (int i = 1; i <= 5; ++i) {
    fs_.clock.advance(i == 5 ? 2 : 10);
    repond(2 * i);
  }
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), "tu es premier!");
  EXPECT_TRUE(f.Emessage1.visible());
  EXPECT_EQ(f.Emessage2.caption(),
            " 5 bonnes réponses -  0 mauvaises réponses - Soit  100 % de réussite en  42 secondes");
  EXPECT_EQ(f.E1.caption(), "PAUL ( 0 mn 42 s)");
  EXPECT_EQ(f.E2.caption(), "La place est libre !");
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 3955);  // capped inside its frame
  EXPECT_EQ(octets("classe.001"),
            "zz\r\nPaul,, 1, 2, 0, 80, 54, 0, 0\r\nL\xE9"
            "a,,2,0,0,0,0,0,0\r\n");  // a line nobody played stays as it was
  EXPECT_EQ(octets("record1.001"),
            "records 100% niveau 1\r\nPaul,42\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,"
            "0\r\n,0\r\n");
}

TEST_F(Tour100, LesPlacesDuPodiumSontAuDessusDeLeursMarches) {
  ecrire("record1.001", {"records 100% niveau 1", "Zo\xE9,65", "Marc,70", "Ana,3000",
                         "records MAXI MAXI niveau 1", ",0", ",0", ",0"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  EXPECT_EQ(f.E1.caption(), "ZOÉ ( 1 mn 5 s)");
  EXPECT_EQ(f.E2.caption(), "MARC ( 1 mn 10 s)");
  EXPECT_EQ(f.E3.caption(), "ANA ( 50 mn 0 s)");
  // 1 highest, then 2, then 3; each centred on its own step of the picture.
  EXPECT_LT(f.E1.top() + f.E1.height(), f.E2.top());
  EXPECT_LT(f.E2.top() + f.E2.height(), f.E3.top());
  const int milieu = f.Dpodium.left() + f.Dpodium.width() / 2;
  EXPECT_NEAR(f.E1.left() + f.E1.width() / 2, milieu, 15);
  EXPECT_LT(f.E2.left() + f.E2.width() / 2, milieu);
  EXPECT_GT(f.E3.left() + f.E3.width() / 2, milieu);
}

TEST_F(Tour100, LaDureeSeMesureMemeAPresMinuitArrondieAuPair) {
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  pose(1, 1);
  // The turn starts one second before the monotonic clock has run a whole day, and ends after.
  fs_.clock.monotonic_ = 24 * 3600 - 1;
  touche(ui::vk::enter);
  for (int i = 0; i < 5; ++i) {
    fs_.clock.advance(2.5);
    repond(1);
  }
  EXPECT_EQ(d_.duree, 12);  // 12.5 seconds, half to even
  EXPECT_EQ(f.Emessage2.caption(),
            " 5 bonnes réponses -  0 mauvaises réponses - Soit  100 % de réussite en  12 secondes");
}

// The bars stay on the summary but leave with it: the game choice, and so a Multi Maxi turn,
// whose score cells stand where the bars were, come without them.
TEST_F(Tour100, LesBarresPartentAvecLeResume) {
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  pose(1, 1);
  touche(ui::vk::enter);
  for (int i = 0; i < 5; ++i) repond(i < 3 ? 1 : 0);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 2466);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_perdu), 1644);

  f.Echoix.click();
  EXPECT_EQ(d_.etape, 0);
  EXPECT_TRUE(f.drawing().empty());
  f.Emultimaxiclick.click();
  pose(1, 1);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_gagne), 0);
  EXPECT_EQ(longueur(Fgenerale::groupe_barre_perdu), 0);
}

}  // namespace
}  // namespace vimbalo::test

namespace vimbalo::test {
namespace {

// Another computer plays on the same folder between the class choice and the turn.
TEST_F(Tour100, LePodiumEtLaListeSontCeuxDuDisqueAuMomentVoulu) {
  Fgenerale& f = ouvrir();
  ecrire("record1.001", {"records 100% niveau 1", "Omar,30", ",0", ",0",
                         "records MAXI MAXI niveau 1", ",0", ",0", ",0"});
  jusqu_au_pret(1, true);
  EXPECT_EQ(f.E1.caption(), "OMAR ( 0 mn 30 s)") << "read when the pupil is chosen";

  // Meanwhile Omar does better, and Paul is renamed on the administration screen elsewhere.
  ecrire("record1.001", {"records 100% niveau 1", "Omar,20", ",0", ",0",
                         "records MAXI MAXI niveau 1", ",0", ",0", ",0"});
  ecrire("classe.001", {"zz", "Paulo,,1,0,0,0,0,0,0",
                        "L\xE9"
                        "a,,2,0,0,0,0,0,0"});
  const std::string roster = octets("classe.001");
  const std::string podium = octets("record1.001");
  touche(ui::vk::enter);
  for (int i = 1; i <= 5; ++i) {
    fs_.clock.advance(5);
    repond(0);
  }
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), "Ce tour n'est pas enregistré !");
  EXPECT_TRUE(f.Emessage1.visible());
  EXPECT_EQ(f.E1.caption(), "OMAR ( 0 mn 20 s)");
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("« Paul » n'est plus dans la liste de la classe"),
            std::string::npos);
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_EQ(octets("record1.001"), podium);
}

// Another computer changes the class list during the turn (here the class is renamed; a class
// deleted before it would give its number to the next one): the turn goes to no class.
TEST_F(Tour100, UneClasseChangeeAilleursNeRecoitPasLeTour) {
  ouvrir();
  jusqu_au_pret(1, true);
  classes({"CM1 bis"});
  const std::string roster = octets("classe.001");
  const std::string podium = octets("record1.001");
  touche(ui::vk::enter);
  for (int i = 1; i <= 5; ++i) {
    fs_.clock.advance(5);
    repond(0);
  }
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f_->Emessage1.caption(), "Ce tour n'est pas enregistré !");
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(
      fs_.messages.shown[0].text.find("la classe « CM1 » a été changée sur un autre ordinateur"),
      std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_EQ(octets("record1.001"), podium);
}

}  // namespace
}  // namespace vimbalo::test
