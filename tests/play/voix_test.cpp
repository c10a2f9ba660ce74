// Questions read aloud: a pupil who has them hears each question as it appears, and the countdown
// starts when the voice has finished; the answers' words are said too. Without a voice, or for a
// pupil who does not have them read, the turn runs as always.

#include <string>
#include <vector>

#include "banc_ecran.h"
#include "ui/testing/fake_speech.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Voix : public BancEcran {
 protected:
  Voix() {
    Options o;
    o.tps[1] = "10";
    classes({"CM1"});
    options(1, o);
    roster(1, {"Paul,,1,0,0,0,0,0,0",
               "L\xE9"
               "a,,1,0,0,0,0,0,0"});
    // Léa hears her questions; Paul does not.
    ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                         "L\xE9"
                         "a,voix=oui,reflexion=1.5,6x8=1/0/F/2026-12-23",
                         "Paul,voix=non"});
  }
  Fgenerale& au_pret(int eleve, bool jeu_100 = true) {
    Fgenerale& f = ouvrir();
    f.utiliser_voix(&voix_);
    jusqu_au_pret(eleve, jeu_100);
    return f;
  }
  ui::testing::FakeSpeech voix_;
};

TEST_F(Voix, LeCompteAReboursAttendLaFinDeLaQuestion) {
  Fgenerale& f = au_pret(2);
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 7 X 8");
  EXPECT_EQ(voix_.said, std::vector<std::string>{"sept fois huit"});
  EXPECT_FALSE(f.Mpied.enabled()) << "no countdown while the question is being read";
  // The time to answer starts when the question has been heard.
  fs_.clock.advance(2);
  ASSERT_TRUE(voix_.finish());
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_EQ(f.Mpied.interval(), 750) << "her thinking time stays hers";
  fs_.clock.advance(1.5);
  pose(6, 3);
  repond(56);
  ASSERT_EQ(d_.tentatives_tour.size(), 1u);
  EXPECT_EQ(d_.tentatives_tour[0].dixiemes, 15) << "counted from the end of the voice";
  EXPECT_EQ(voix_.said,
            (std::vector<std::string>{"sept fois huit", "Bravo\u00a0!", "six fois trois"}));
  // Bravo, then the next question: the countdown waits for both.
  EXPECT_FALSE(f.Mpied.enabled());
  ASSERT_TRUE(voix_.finish());
  EXPECT_FALSE(f.Mpied.enabled());
  ASSERT_TRUE(voix_.finish());
  EXPECT_TRUE(f.Mpied.enabled());
  // A wrong answer is told with the right one; a time-out too.
  pose(9, 4);
  repond(17);
  EXPECT_EQ(voix_.said.at(3), "Non\u00a0: six fois trois, dix-huit");
  EXPECT_EQ(voix_.said.at(4), "neuf fois quatre");
  voix_.finish();
  voix_.finish();
  pose(2, 2);
  for (int k = 0; k < 20; ++k) f.Mpied.tick();
  EXPECT_EQ(d_.nb_mauvaises_reponses, 2);
  EXPECT_EQ(voix_.said.at(5), "Non\u00a0: neuf fois quatre, trente-six");
  EXPECT_EQ(voix_.said.at(6), "deux fois deux");
}

TEST_F(Voix, UneReponseAvantLaFinDeLaVoixNeLaisseRienEnAttente) {
  Fgenerale& f = au_pret(2);
  pose(7, 8);
  touche(ui::vk::enter);
  pose(3, 3);
  repond(56);  // before the voice has finished
  EXPECT_GE(voix_.stops, 1) << "the question stops for the Bravo";
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
  EXPECT_EQ(voix_.waiting(), 2u) << "Bravo and the next question";
  voix_.finish();
  voix_.finish();
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_EQ(f.Eoperation.caption(), " 3 X 3");
}

TEST_F(Voix, SansVoixOuSansLeReglageLeTourEstMuet) {
  {
    Fgenerale& f = au_pret(1);  // Paul: voix=non
    pose(7, 8);
    touche(ui::vk::enter);
    EXPECT_TRUE(voix_.said.empty());
    EXPECT_TRUE(f.Mpied.enabled());
  }
  // Léa's voice is unavailable on this computer: her turn runs silently, the countdown at once.
  voix_.state_ = ui::Speech::State::unavailable;
  Fgenerale& f = au_pret(2);
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_TRUE(voix_.said.empty());
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_EQ(f.Mpied.interval(), 750);
  repond(56);
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
}

TEST_F(Voix, LaRecopieDeMesErreursEstDite) {
  fs_.random.values = {0.5};
  Fgenerale& f = ouvrir();
  f.utiliser_voix(&voix_);
  clic_souris(f.Eprenoms[2]);
  clic_souris(f.Eerreursclick);
  ASSERT_EQ(d_.etape, 5);
  touche(ui::vk::enter);
  ASSERT_EQ(f.Eoperation.caption(), " 6 X 8");
  EXPECT_EQ(voix_.said.back(), "six fois huit");
  voix_.finish();
  repond(46);
  ASSERT_TRUE(f.recopie);
  EXPECT_EQ(voix_.said.back(), "Recopie\u00a0: six fois huit, quarante-huit");
  repond(84);
  EXPECT_EQ(voix_.said.back(), "Regarde bien\u00a0: six fois huit, quarante-huit");
  voix_.finish();
  repond(48);
  EXPECT_FALSE(f.recopie);
  EXPECT_FALSE(f.Mpied.enabled()) << "the next question is read first";
  voix_.finish();
  EXPECT_TRUE(f.Mpied.enabled());
}

}  // namespace
}  // namespace vimbalo::test
