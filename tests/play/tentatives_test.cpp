// Every answer of a turn, of both games, goes into the pupil's line of the fact file at the end
// of the turn: its multiplication, right, wrong or timed out, and its time in tenths.

#include "banc_ecran.h"
#include "data/faits/faits.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Tentatives : public BancEcran {
 protected:
  Tentatives() {
    classes({"CM1"});
    options(1, Options{});  // level 1: 5 multiplications, 2 seconds, every table
    roster(1, {"Paul,,1,0,0,0,0,0,0",
               "L\xE9"
               "a,,1,0,0,0,0,0,0"});
    ecrire("faits.001", {"Vimbalo faits 1,seuil=3", "Paul,9x9=1/1/15/2026-12-20"});
  }
  // The countdown runs out: twenty ticks.
  void temps_ecoule() {
    for (int k = 0; k < 20; ++k) f_->Mpied_Timer();
  }
};

TEST_F(Tentatives, LeTourDu100EcritChaqueReponse) {
  ouvrir();
  jusqu_au_pret(2, true);  // Léa
  pose(7, 8);
  touche(ui::vk::enter);
  fs_.clock.advance(1.25);
  pose(3, 4);
  repond(54);  // 7 x 8 wrong
  fs_.clock.advance(0.9);
  pose(3, 4);
  repond(12);  // 3 x 4 right in 0.9 s
  pose(2, 5);
  temps_ecoule();  // 3 x 4 timed out
  fs_.clock.advance(1.96);
  pose(6, 8);
  repond(10);  // 2 x 5 right in 1.96 s: 19 tenths
  repond(48);  // 6 x 8 right at once
  ASSERT_EQ(d_.etape, 5) << "five answers end the turn";

  const LectureFaits lu = lecture_faits(1);
  ASSERT_TRUE(lu.ecrivable()) << lu.raison;
  const FaitsEleve* lea = lu.fichier.eleve("Léa");
  ASSERT_NE(lea, nullptr);
  EXPECT_EQ(etat_du_fait(lea->fait(7, 8), 3), EtatFait::pas_sue);
  const HistoriqueFait& trois_quatre = lea->fait(3, 4);
  EXPECT_EQ(trois_quatre.posees, 2);
  EXPECT_EQ(trois_quatre.justes, 1);
  ASSERT_EQ(trois_quatre.nb_derniers, 2);
  EXPECT_EQ(trois_quatre.derniers[0], (Essai{IssueEssai::juste, 9}));
  EXPECT_EQ(trois_quatre.derniers[1].issue, IssueEssai::temps_ecoule);
  EXPECT_EQ(lea->fait(2, 5).derniers[0], (Essai{IssueEssai::juste, 19}));
  EXPECT_EQ(lea->fait(6, 8).posees, 1);
  EXPECT_EQ(lea->fait(6, 8).date, 20261224);
  ASSERT_NE(lu.fichier.eleve("Paul"), nullptr);
  EXPECT_EQ(lu.fichier.eleve("Paul")->fait(9, 9).posees, 1) << "Paul's line as it was";
}

TEST_F(Tentatives, LeMultiMaxiEcritAussiLaFauteQuiLeFinit) {
  ouvrir();
  jusqu_au_pret(1, false);  // Paul
  pose(2, 3);
  touche(ui::vk::enter);
  pose(9, 9);
  repond(6);
  repond(80);  // 9 x 9 wrong: the end of the turn
  f_->Mpause_Timer();
  ASSERT_EQ(d_.etape, 5);
  const LectureFaits lu = lecture_faits(1);
  const FaitsEleve* paul = lu.fichier.eleve("Paul");
  ASSERT_NE(paul, nullptr);
  EXPECT_EQ(paul->fait(2, 3).justes, 1);
  EXPECT_EQ(paul->fait(9, 9).posees, 2);
  EXPECT_EQ(etat_du_fait(paul->fait(9, 9), 3), EtatFait::pas_sue);
}

}  // namespace
}  // namespace vimbalo::test
