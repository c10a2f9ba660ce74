// «L'épreuve» on the play screen: the fourth choice while a check is open, its questions with
// their countdown and no word of right or wrong, one try, the answers kept when the pupil leaves.

#include <QDir>
#include <QImage>

#include "banc_ecran.h"
#include "data/epreuve/epreuve.h"
#include "data/faits/faits.h"
#include "tests/support/disposition.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Epreuve : public BancEcran {
 protected:
  Epreuve() {
    classes({"CM1"});
    options(1, Options{});
    roster(1, {"Paul,,1,2,0,50,30,0,0",
               "L\xE9"
               "a,,1,0,0,0,0,0,0"});
    ecrire("record1.001", {"1001", "", "1001", "", "1001", "", "0", "", "0", "", "0", ""});
    ecrire("epreuve.001",
           {"Vimbalo epreuve 1", "ouverture,2027-01-02 14:05:33,3,6,3,6789,7x8 9x6 6x7,ouverte"});
  }
  const ResultatEpreuve* resultat(const std::string& prenom) {
    lu_ = lecture_epreuve(1);
    return lu_.fichier.resultat(prenom, "2027-01-02 14:05:33");
  }
  // At the window's two usual scales, checked for captions cut or running into each other.
  void capture(const std::string& nom) {
    f_->show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.4}) {
      f_->set_scale(echelle);
      const std::string fichier = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom +
                                  (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png";
      EXPECT_TRUE(f_->grab().save(QString::fromStdString(fichier))) << fichier;
    }
    f_->set_scale(1.0);
    EXPECT_EQ(defauts_de_disposition(*f_), std::vector<std::string>{}) << nom;
  }
  LectureEpreuve lu_;
};

TEST_F(Epreuve, UnEssaiSansRienDireEtSeulementDansSesFichiers) {
  const std::string roster_avant = octets("classe.001");
  const std::string podium_avant = octets("record1.001");
  ouvrir();
  f_->Eprenoms[2].click();  // Léa
  ASSERT_TRUE(f_->Eepreuveclick.visible()) << "a fourth choice while the check is open";
  capture("epreuve_1_choix_jeu");
  EXPECT_EQ(f_->Eepreuveclick.caption(), "L'épreuve");
  clic_souris(f_->Eepreuveclick);
  EXPECT_EQ(d_.etape, 9);
  EXPECT_EQ(f_->Emessage1.caption(), "Léa, voici l'épreuve du 2 janvier.");
  EXPECT_EQ(f_->Enbx_valeur.caption(), "3");
  EXPECT_EQ(f_->Etps_valeur.caption(), "6 s");
  capture("epreuve_2_pret");
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 10);
  EXPECT_EQ(f_->Eoperation.caption(), " 7 X 8");
  EXPECT_EQ(f_->Edecompte.caption(), "6");
  EXPECT_EQ(f_->Enumero_epreuve.caption(), "Question 1 sur 3");
  touche(ui::vk::numpad0 + 5);
  capture("epreuve_3_question");
  touche(ui::vk::back);
  fs_.clock.advance(2.3);
  repond(54);  // wrong
  EXPECT_EQ(d_.etape, 11) << "the pause";
  EXPECT_FALSE(f_->Eoperation.visible());
  EXPECT_FALSE(f_->Egagne.visible() || f_->Eperdu.visible() || f_->Dgagne.visible() ||
               f_->Dperdu.visible())
      << "no word of right or wrong";
  EXPECT_EQ(fs_.beeper.beeps, 0);
  f_->Mentre.tick();
  EXPECT_EQ(f_->Eoperation.caption(), " 9 X 6");
  for (int s = 5; s >= 0; --s) {
    f_->Mepreuve.tick();
    if (s > 0) {
      EXPECT_EQ(f_->Edecompte.caption(), std::to_string(s));
    }
  }
  EXPECT_EQ(d_.etape, 11) << "the time ran out";
  f_->Mentre.tick();
  touche(ui::vk::enter);  // nothing typed: not an answer
  EXPECT_EQ(d_.etape, 10);
  fs_.clock.advance(1.5);
  repond(42);
  EXPECT_EQ(d_.etape, 0);
  EXPECT_EQ(f_->Emessage1.caption(), "L'épreuve est terminée. Merci !");
  capture("epreuve_4_fin");

  const ResultatEpreuve* lea = resultat("Léa");
  ASSERT_NE(lea, nullptr);
  EXPECT_TRUE(lea->fini);
  ASSERT_EQ(lea->reponses.size(), 3u);
  EXPECT_EQ(lea->reponses[0], (ReponseEpreuve{{7, 8}, "54", false, 23}));
  EXPECT_TRUE(lea->reponses[1].temps_ecoule);
  EXPECT_EQ(lea->reponses[2], (ReponseEpreuve{{6, 7}, "42", false, 15}));
  EXPECT_EQ(lea->score(), 1);
  // Every answer in the fact file as in the other games; roster and podiums untouched.
  const LectureFaits faits = lecture_faits(1);
  ASSERT_NE(faits.fichier.eleve("Léa"), nullptr);
  EXPECT_EQ(faits.fichier.eleve("Léa")->fait(7, 8).posees, 1);
  EXPECT_EQ(faits.fichier.eleve("Léa")->fait(9, 6).derniers[0].issue, IssueEssai::temps_ecoule);
  EXPECT_EQ(faits.fichier.eleve("Léa")->fait(6, 7).justes, 1);
  EXPECT_EQ(octets("classe.001"), roster_avant);
  EXPECT_EQ(octets("record1.001"), podium_avant);

  // One try: the choice is gone for her, still there for Paul.
  f_->Echoix_Click();
  EXPECT_FALSE(f_->Eepreuveclick.visible());
  f_->Ejoueur_Click();
  f_->Eprenoms[1].click();
  EXPECT_TRUE(f_->Eepreuveclick.visible());
}

TEST_F(Epreuve, QuitterGardeLesReponsesEtLaFermetureAussi) {
  ouvrir();
  f_->Eprenoms[1].click();  // Paul
  clic_souris(f_->Eepreuveclick);
  touche(ui::vk::enter);
  repond(56);
  // The teacher closes the check on another computer meanwhile: his answers stay his.
  ASSERT_TRUE(fermeture_epreuve(1).ok());
  f_->Mentre.tick();
  clic_souris(f_->Equitter);
  EXPECT_EQ(nav_.quitte, 1);
  const ResultatEpreuve* paul = resultat("Paul");
  ASSERT_NE(paul, nullptr);
  EXPECT_FALSE(paul->fini) << "left before the end";
  ASSERT_EQ(paul->reponses.size(), 1u);
  EXPECT_EQ(paul->score(), 1);
}

TEST_F(Epreuve, RienQuandElleEstFermee) {
  ecrire("epreuve.001",
         {"Vimbalo epreuve 1", "ouverture,2027-01-02 14:05:33,3,6,3,6789,7x8 9x6 6x7,fermee"});
  ouvrir();
  f_->Eprenoms[1].click();
  EXPECT_EQ(d_.etape, 0);
  EXPECT_FALSE(f_->Eepreuveclick.visible());
}

}  // namespace
}  // namespace vimbalo::test
