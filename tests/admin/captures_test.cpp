// The administration screen in each of its states, saved as images beside the test binary at
// the window's two usual sizes, and checked for captions cut or running into each other.

#include <QDir>
#include <QImage>

#include <fstream>

#include "banc_gestion.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/fichiers/machine.h"
#include "tests/support/disposition.h"

namespace vimbalo::test {
namespace {

class Captures : public BancGestion {
 protected:
  // The scales the program gives the window on a 1024 x 768 and on a 1920 x 1080 screen.
  void capture(const std::string& nom) {
    f_->show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.59}) {
      f_->set_scale(echelle);
      const QImage image = f_->grab();
      EXPECT_FALSE(image.isNull()) << nom;
      const std::string fichier = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom +
                                  (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png";
      EXPECT_TRUE(image.save(QString::fromStdString(fichier))) << fichier;
    }
    f_->set_scale(1.0);
    EXPECT_EQ(defauts_de_disposition(*f_), std::vector<std::string>{}) << nom;
  }
};

TEST_F(Captures, PremierLancementJusquALaPremiereEleve) {
  Finstit& f = ouvrir_premier_lancement();
  capture("1_premier_lancement");
  f.Bnouveau2.click();
  f.Lclasse.set_text("CM1 de Mme Durand");
  capture("2_nommage_classe");
  f.Bvalider2.click();
  capture("3_premier_eleve");
  f.Bnouveau_eleve.click();
  f.Lprenom.set_text("Léa");
  f.Bvalider.click();
  capture("4_normal_apres_premier_lancement");
}

TEST_F(Captures, EcranNormal) {
  ecole();
  Options o = options_banc();
  o.maitre = "secret";
  o.chrono = "non";
  options(3, o);
  d_.classes_ouvertes = {{"CM2", "secret"}};
  Finstit& f = ouvrir();
  capture("5_normal");
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);
  f.Option3.set_value(true);
  capture("6_classe_avec_mot_de_passe");
}

TEST_F(Captures, FaitsDemandes) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3,ensembles=cochees/difficiles/cochees/cochees"});
  Finstit& f = ouvrir();
  f.Option2.set_value(true);
  capture("8_faits_demandes");
  EXPECT_EQ(f.Lensemble.text(), "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8");
  ecrire("epreuve.001",
         {"Vimbalo epreuve 1", "ouverture,2027-01-02 14:05:33,3,6,3,6789,7x8 9x6 6x7,ouverte"});
  f.Lclasse.set_list_index(1);
  f.Lclasse.set_list_index(0);
  capture("9_epreuve_ouverte");
  EXPECT_EQ(f.Bepreuve.caption(), "Fermer l'épreuve");
}

TEST_F(Captures, ClasseEnLectureSeule) {
  ecole();
  // The class is open on another computer's administration screen.
  std::ofstream(dossier_ / nom_verrou_edition(1))
      << "hote=salle-info-3\npid=4242\nheure=" << heure_murale()
      << "\ncle=salle-info-3/une-autre-machine\njeton=0123456789abcdef\n";
  Finstit& f = ouvrir();
  ASSERT_TRUE(f.lecture_seule());
  capture("7_lecture_seule");
}

}  // namespace
}  // namespace vimbalo::test
