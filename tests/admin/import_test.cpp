// «Importer des élèves»: the file chosen in the dialog, its preview, nothing written until
// "Ajouter", then the pupils in the class and in its roster.

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "admin/fimport.h"
#include "banc_gestion.h"
#include "tests/support/disposition.h"
#include "ui/documents.h"

namespace vimbalo::test {
namespace {

class Import : public BancGestion {
 protected:
  // A file outside the data folder, as a teacher keeps one in the documents folder.
  std::string fichier(const std::string& nom, const std::string& octets) {
    std::filesystem::create_directories(documents_);
    const std::filesystem::path chemin = documents_ / nom;
    ecrire_octets(chemin, octets);
    return chemin.string();
  }
  // Clicks "Importer des élèves..." with the mouse; `apercu` runs once the preview is open
  // (it must answer it), as a teacher would look at it and click.
  void importer(Finstit& f, const std::string& chemin, std::function<void(Fimport&)> apercu) {
    fs_.files.paths.push_back(chemin);
    bool vu = false;
    // Owned here: a preview that never opens leaves no answer waiting for the next test.
    QTimer quand_ouvert;
    quand_ouvert.setSingleShot(true);
    QObject::connect(&quand_ouvert, &QTimer::timeout, [&] {
      ASSERT_NE(f.fimport, nullptr);
      vu = true;
      apercu(*f.fimport);
      if (!f.fimport->unloaded()) f.fimport->Bannuler_Click();
    });
    quand_ouvert.start(0);
    QTest::mouseClick(f.Bimporter.widget(), Qt::LeftButton);
    EXPECT_TRUE(vu) << "no preview";
  }
  std::vector<std::vector<std::string>> lignes(const ui::ListView& l) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < l.row_count(); ++r)
      rows.push_back({l.cell(r, 0), l.cell(r, 1), l.cell(r, 2)});
    return rows;
  }
  const std::filesystem::path documents_ = dossier_ / "Documents";
};

const std::string liste =
    "Nom;Prénom;Niveau\r\nMartin;Zoé;2\r\nDurand;Paul;1\r\nPetit;;3\r\nBernard;Noé;\r\n";

TEST_F(Import, LApercuMontreCeQuiEstAjouteEtRefuseEtNEcritRienSiOnAnnule) {
  ecole();
  Finstit& f = ouvrir();
  const std::string avant = octets("classe.001");
  importer(f, fichier("liste.csv", liste), [&](Fimport& a) {
    EXPECT_EQ(lignes(a.Lajouts),
              (std::vector<std::vector<std::string>>{{"2", "Zoé", "2"}, {"5", "Noé", "1"}}));
    EXPECT_EQ(lignes(a.Lrefus), (std::vector<std::vector<std::string>>{
                                    {"3", "Paul", "déjà dans la classe"},
                                    {"4", "Petit;;3", "pas de prénom sur cette ligne"}}));
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 2 élèves");
    QTest::mouseClick(a.Bannuler.widget(), Qt::LeftButton);
  });
  EXPECT_EQ(fs_.files.titles, std::vector<std::string>{"Importer des élèves"});
  EXPECT_EQ(fs_.files.folders, std::vector<std::string>{ui::documents_folder()});
  EXPECT_EQ(d_.nb_eleves, 2);
  EXPECT_EQ(f.Lprenom.list_count(), 2);
  EXPECT_EQ(octets("classe.001"), avant);
}

TEST_F(Import, AjouterMetLesElevesDansLaClasseEtLesEnregistre) {
  ecole();
  Finstit& f = ouvrir();
  importer(f, fichier("liste.csv", liste),
           [&](Fimport& a) { QTest::mouseClick(a.Bajouter.widget(), Qt::LeftButton); });
  EXPECT_EQ(d_.nb_eleves, 4);
  EXPECT_EQ(f.Lprenom.list(2), "Zoé");
  EXPECT_EQ(f.Lprenom.list(3), "Noé");
  EXPECT_EQ(f.Lprenom.text(), "Zoé");  // the first pupil added is shown
  EXPECT_TRUE(f.Oniv2.value());
  EXPECT_EQ(octets("classe.001"),
            "zz\r\nPaul,,1,2,0,50,30,0,0\r\nLéa,,2,0,0,0,0,0,0\r\n"
            "Zoé,,2,0,0,0,0,0,0\r\nNoé,,1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "2 élèves ont été ajoutés à la classe « CP » et enregistrés."});
}

TEST_F(Import, UnFichierSansPrenomsEstRefuseSansApercu) {
  ecole();
  Finstit& f = ouvrir();
  fs_.files.paths.push_back(fichier("notes.csv", "Nom;Note\r\nMartin;12\r\n"));
  QTest::mouseClick(f.Bimporter.widget(), Qt::LeftButton);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].rfind("Aucun élève ne peut être pris dans « notes.csv » :", 0), 0u) << m[0];
  // Cancel in the dialog: nothing at all.
  QTest::mouseClick(f.Bimporter.widget(), Qt::LeftButton);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(d_.nb_eleves, 2);
}

TEST_F(Import, UneNouvelleClasseSeRemplitDUnFichier) {
  ecole();
  Finstit& f = ouvrir();
  QTest::mouseClick(f.Bnouveau2.widget(), Qt::LeftButton);
  QTest::keyClicks(qobject_cast<QComboBox*>(f.Lclasse.widget())->lineEdit(), "CM1");
  QTest::mouseClick(f.Bvalider2.widget(), Qt::LeftButton);
  ASSERT_TRUE(f.Bimporter.visible());
  std::string noms = "Prénom\n";
  for (int i = 1; i <= 28; ++i) noms += "Élève " + std::to_string(i) + "\n";
  importer(f, fichier("cm1.txt", noms),
           [&](Fimport& a) { QTest::mouseClick(a.Bajouter.widget(), Qt::LeftButton); });
  EXPECT_EQ(d_.nb_eleves, 28);
  EXPECT_FALSE(d_.nouvelle_classe);
  EXPECT_TRUE(f.Frame3.visible());
  EXPECT_TRUE(f.Bretour.enabled());
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\nCM1\r\n");
  EXPECT_NE(octets("classe.004").find("Élève 28,,1,0,0,0,0,0,0\r\n"), std::string::npos);
}

TEST_F(Import, CapturesDeLApercu) {
  ecole();
  Finstit& f = ouvrir();
  std::string noms = "Prénom;Niveau\r\n";
  const char* prenoms[] = {"Adam",   "Alice", "Anaïs", "Arthur", "Chloé", "Clément", "Emma",
                           "Ethan",  "Gabin", "Inès",  "Jade",   "Jules", "Léna",    "Liam",
                           "Lina",   "Louis", "Lucas", "Manon",  "Maël",  "Nathan",  "Noah",
                           "Océane", "Rose",  "Sacha", "Théo",   "Zoé",   "Paul",    "Mila"};
  int n = 0;
  for (const char* p : prenoms) noms += std::string(p) + ";" + std::to_string(1 + n++ % 4) + "\r\n";
  noms += "Léa;1\r\n;\r\nHugo ✓;2\r\nInès;2\r\nYanis;6\r\n";
  importer(f, fichier("CM1 2027.csv", noms), [&](Fimport& a) {
    a.show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.59}) {
      a.set_scale(echelle);
      const QImage image = a.grab();
      EXPECT_TRUE(image.save(
          QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/8_import_apercu" +
                                 (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png")));
    }
    a.set_scale(1.0);
    EXPECT_EQ(defauts_de_disposition(a), std::vector<std::string>{});
    EXPECT_EQ(a.Lajouts.row_count(), 27);  // Paul is in the class already
    EXPECT_EQ(a.Lrefus.row_count(), 6);
    EXPECT_LE(a.Efichier.left() + a.Efichier.width(), a.width());
    EXPECT_LE(a.Etitre.left() + a.Etitre.width(), a.width());
  });
}

}  // namespace
}  // namespace vimbalo::test
