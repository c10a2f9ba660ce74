// «Nouvelle année» and «Restaurer une classe...» on the administration screen.

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "admin/frestauration.h"
#include "banc_gestion.h"
#include "tests/support/disposition.h"

namespace vimbalo::test {
namespace {

class Annee : public BancGestion {
 protected:
  void podium_et_faits() {
    ecrire("record1.001", {"records 100% niveau 1", "Paul,30", ",0", ",0",
                           "records MAXI MAXI niveau 1", ",0", ",0", ",0"});
    ecrire("faits.001", {"3", "Paul;7x8"});
  }
};

TEST_F(Annee, NouvelleAnneeArchiveLaClassePuisRemetSesStatistiquesAZero) {
  ecole();
  podium_et_faits();
  Finstit& f = ouvrir();
  const std::string roster = octets("classe.001");
  fs_.clock.today_ = {4, 30, 6, 2027};
  fs_.messages.answers = {ui::Answer::yes};
  QTest::mouseClick(f.Bnouvelle_annee.widget(), Qt::LeftButton);

  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("Nouvelle année pour la classe « CP »"), std::string::npos) << m[0];
  EXPECT_NE(m[1].find("archives/2027-06-30 CP"), std::string::npos) << m[1];
  EXPECT_EQ(octets("archives/2027-06-30 CP/classe.001"), roster);
  EXPECT_EQ(octets("archives/2027-06-30 CP/faits.001"), "3\r\nPaul;7x8\r\n");
  EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,,1,0,0,0,0,0,0\r\nLéa,,2,0,0,0,0,0,0\r\n");
  EXPECT_EQ(octets("record1.001"),
            "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\n"
            "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n");
  EXPECT_EQ(octets("faits.001"), "3\r\n");
  // The screen shows the class as it now is, still editable.
  EXPECT_EQ(d_.nb_parties_100[1], "0");
  EXPECT_FALSE(f.lecture_seule());
}

TEST_F(Annee, NonALaQuestionNeChangeRien) {
  ecole();
  podium_et_faits();
  Finstit& f = ouvrir();
  const std::string roster = octets("classe.001");
  QTest::mouseClick(f.Bnouvelle_annee.widget(), Qt::LeftButton);  // No is the default
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_FALSE(existe("archives"));
}

// A new year that cannot begin says so in its own words, whichever step refused it, and the
// class stays as it was, with no archive left.
TEST_F(Annee, UneNouvelleAnneeRefuseeAvantDeCommencerLeDitAvecSesMots) {
  ecole();
  podium_et_faits();
  Finstit& f = ouvrir();
  const std::string roster = octets("classe.001");
  // The screen's edits cannot be saved first: the options' name is a folder.
  std::filesystem::remove(dossier_ / "options.001");
  std::filesystem::create_directory(dossier_ / "options.001");
  fs_.messages.answers = {ui::Answer::yes};
  QTest::mouseClick(f.Bnouvelle_annee.widget(), Qt::LeftButton);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].rfind("La nouvelle année de la classe « CP » n'a pas commencé : les "
                       "modifications de l'écran\ndoivent d'abord être enregistrées, et elles "
                       "n'ont pas pu l'être.",
                       0),
            0u)
      << m[1];
  EXPECT_NE(m[1].find("Rien n'a été remis à zéro"), std::string::npos) << m[1];
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_FALSE(existe("archives"));
}

TEST_F(Annee, UneRemiseAZeroRefuseeNeLaissePasDArchive) {
  ecole();
  podium_et_faits();
  Finstit& f = ouvrir();
  const std::string roster = octets("classe.001");
  // A podium file made read-only by hand: archived, but not replaced by the reset.
  std::filesystem::permissions(dossier_ / "record1.001", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
  fs_.clock.today_ = {4, 30, 6, 2027};
  fs_.messages.answers = {ui::Answer::yes};
  QTest::mouseClick(f.Bnouvelle_annee.widget(), Qt::LeftButton);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1],
            "La nouvelle année de la classe « CP » n'a pas commencé (record1.001 : accès "
            "refusé).\n\nRien n'a été changé : les statistiques, les podiums et le suivi des "
            "tables\nsont ceux d'avant. Réessayez dans un moment.");
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_FALSE(existe("archives/2027-06-30 CP"));
}

TEST_F(Annee, UneClasseSupprimeeRevientAvecSonNomSesElevesEtSesFichiers) {
  ecole();
  podium_et_faits();
  Finstit& f = ouvrir();
  const std::string roster = octets("classe.001");
  fs_.messages.answers = {ui::Answer::yes};
  QTest::mouseClick(f.Bsupprimer2.widget(), Qt::LeftButton);
  ASSERT_EQ(d_.nb_classes, 2);
  messages();

  bool vue = false;
  QTimer quand_ouvert;
  quand_ouvert.setSingleShot(true);
  QObject::connect(&quand_ouvert, &QTimer::timeout, [&] {
    ASSERT_NE(f.frestauration, nullptr);
    vue = true;
    Frestauration& r = *f.frestauration;
    EXPECT_EQ(r.Lclasses.row_count(), 1);
    EXPECT_EQ(r.Lclasses.cell(0, 0), "CP");
    EXPECT_EQ(r.Lclasses.cell(0, 2), "2 élèves : Paul, Léa");
    r.show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.59}) {
      r.set_scale(echelle);
      EXPECT_TRUE(r.grab().save(
          QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/9_restauration" +
                                 (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png")));
    }
    r.set_scale(1.0);
    EXPECT_EQ(defauts_de_disposition(r), std::vector<std::string>{});
    QTest::mouseClick(r.Brestaurer.widget(), Qt::LeftButton);
    if (!r.unloaded()) r.Bannuler_Click();
  });
  quand_ouvert.start(0);
  QTest::mouseClick(f.Brestaurer.widget(), Qt::LeftButton);
  ASSERT_TRUE(vue);

  EXPECT_EQ(d_.nb_classes, 3);
  EXPECT_EQ(octets("classes"), "CE1\r\nCM2\r\nCP\r\n");
  EXPECT_EQ(octets("classe.003"), roster);
  EXPECT_EQ(octets("record1.003"),
            "records 100% niveau 1\r\nPaul,30\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau "
            "1\r\n,0\r\n,0\r\n,0\r\n");
  EXPECT_EQ(octets("faits.003"), "3\r\nPaul;7x8\r\n");
  // The class comes on screen as a class picked in the list does.
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lprenom.list_count(), 2);
}

TEST_F(Annee, SansClasseSupprimeeOuAvecDixClassesRienNEstOffert) {
  ecole();
  Finstit& f = ouvrir();
  QTest::mouseClick(f.Brestaurer.widget(), Qt::LeftButton);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Aucune classe supprimée n'est gardée dans le dossier des données."});
  std::vector<std::string> dix;
  for (int i = 1; i <= 10; ++i) dix.push_back("Classe " + std::to_string(i));
  classes(dix);
  Finstit& g = ouvrir();
  EXPECT_FALSE(g.Brestaurer.enabled());
  EXPECT_TRUE(g.Bnouvelle_annee.enabled());
}

}  // namespace
}  // namespace vimbalo::test
