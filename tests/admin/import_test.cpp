// «Importer des élèves»: the file chosen in the dialog, its preview, nothing written until
// "Ajouter", then the pupils in the class and in its roster.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "admin/fimport.h"
#include "banc_gestion.h"
#include "tests/support/disposition.h"
#include "tests/support/fichiers_bruts.h"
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
  // A file the tests keep as its source made it, copied to the documents folder.
  std::string fixture(const std::string& nom) {
    const auto octets = lire_octets(std::filesystem::path(VIMBALO_FIXTURES_IMPORT) / nom);
    EXPECT_TRUE(octets) << nom;
    return fichier(nom, octets.value_or(""));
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
    // Paul is in the class already: the file's Paul takes his surname's initial.
    EXPECT_EQ(lignes(a.Lajouts), (std::vector<std::vector<std::string>>{
                                     {"2", "Zoé", "2"}, {"3", "Paul D.", "1"}, {"5", "Noé", "1"}}));
    EXPECT_EQ(a.Lajouts.cell(1, 3), "« Paul » déjà en classe : initiale du nom");
    EXPECT_EQ(lignes(a.Lrefus), (std::vector<std::vector<std::string>>{
                                    {"4", "Petit;;3", "pas de prénom sur cette ligne"}}));
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 3 élèves");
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
  EXPECT_EQ(d_.nb_eleves, 5);
  EXPECT_EQ(f.Lprenom.list(2), "Zoé");
  EXPECT_EQ(f.Lprenom.list(3), "Paul D.");
  EXPECT_EQ(f.Lprenom.list(4), "Noé");
  EXPECT_EQ(f.Lprenom.text(), "Zoé");  // the first pupil added is shown
  EXPECT_TRUE(f.Oniv2.value());
  EXPECT_EQ(octets("classe.001"),
            "zz\r\nPaul,,1,2,0,50,30,0,0\r\nLéa,,2,0,0,0,0,0,0\r\n"
            "Zoé,,2,0,0,0,0,0,0\r\nPaul D.,,1,0,0,0,0,0,0\r\nNoé,,1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "3 élèves ont été ajoutés à la classe « CP » et enregistrés."});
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

// The preview shown and captured at the screens' two usual sizes, then back at the first one,
// where the layout check finds nothing wrong.
void captures(Fimport& a, const std::string& nom) {
  a.show();
  QDir().mkpath(VIMBALO_CAPTURES_DIR);
  for (const double echelle : {1.0, 1.59}) {
    a.set_scale(echelle);
    const QImage image = a.grab();
    EXPECT_TRUE(
        image.save(QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/" + nom +
                                          (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png")));
  }
  a.set_scale(1.0);
  EXPECT_EQ(defauts_de_disposition(a), std::vector<std::string>{});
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
    captures(a, "8_import_apercu");
    EXPECT_EQ(a.Lajouts.row_count(), 27);  // Paul is in the class already
    EXPECT_EQ(a.Lrefus.row_count(), 5);    // the empty row ";" is skipped, not refused
    EXPECT_EQ(a.Epassees.caption(), "Passé : 1 ligne vide.");
    EXPECT_LE(a.Efichier.left() + a.Efichier.width(), a.width());
    EXPECT_LE(a.Etitre.left() + a.Etitre.width(), a.width());
  });
}

// The lists teachers hold, each made as its source makes it: what the preview proposes (line,
// first name, level), nothing refused, then the roster's bytes once "Ajouter" is clicked.
struct CasFichier {
  const char* nom;
  std::vector<std::vector<std::string>> propose;
  std::string ajoute;  // the roster's lines after Paul and Léa, as stored (Windows-1252)
  std::string passe = {};
};

class FichierDEnseignant : public Import, public ::testing::WithParamInterface<CasFichier> {};

TEST_P(FichierDEnseignant, DonneSaClasseEnUneFois) {
  const CasFichier& c = GetParam();
  ecole();
  Finstit& f = ouvrir();
  importer(f, fixture(c.nom), [&](Fimport& a) {
    EXPECT_EQ(lignes(a.Lajouts), c.propose);
    EXPECT_EQ(lignes(a.Lrefus), (std::vector<std::vector<std::string>>{}));
    EXPECT_EQ(a.Epassees.visible() ? a.Epassees.caption() : "", c.passe);
    QTest::mouseClick(a.Bajouter.widget(), Qt::LeftButton);
  });
  EXPECT_EQ(lire_octets(dossier_ / "classe.001"),
            "zz\r\nPaul,,1,2,0,50,30,0,0\r\nL\xE9"
            "a,,2,0,0,0,0,0,0\r\n" +
                c.ajoute);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FichierDEnseignant,
    ::testing::Values(CasFichier{"registre_ce2_cm1.csv",
                                 {{"2", "Lucas M.", "1 (CE2)"},
                                  {"3", "Zoé", "1 (CE2)"},
                                  {"4", "Lucas D.", "1 (CM1)"},
                                  {"5", "Noël", "1 (CM1)"},
                                  {"6", "N’Golo", "1 (CE2)"},
                                  {"7", "Inès", "1 (CM1)"},
                                  {"8", "Anaïs", "1 (CE2)"}},
                                 "Lucas M.,,1,0,0,0,0,0,0\r\nZo\xE9,,1,0,0,0,0,0,0\r\n"
                                 "Lucas D.,,1,0,0,0,0,0,0\r\nNo\xEBl,,1,0,0,0,0,0,0\r\n"
                                 "N\x92Golo,,1,0,0,0,0,0,0\r\nIn\xE8s,,1,0,0,0,0,0,0\r\n"
                                 "Ana\xEFs,,1,0,0,0,0,0,0\r\n"},
                      CasFichier{"tableur_utf8_virgule.csv",
                                 {{"2", "Lucas", "1"},
                                  {"3", "Chloé", "1"},
                                  {"4", "Jean-Baptiste", "1"},
                                  {"5", "N'Golo", "1"},
                                  {"6", "Maëlys", "1"},
                                  {"7", "Théo", "1"}},
                                 "Lucas,,1,0,0,0,0,0,0\r\nChlo\xE9,,1,0,0,0,0,0,0\r\n"
                                 "Jean-Baptiste,,1,0,0,0,0,0,0\r\nN'Golo,,1,0,0,0,0,0,0\r\n"
                                 "Ma\xEBlys,,1,0,0,0,0,0,0\r\nTh\xE9o,,1,0,0,0,0,0,0\r\n"},
                      CasFichier{"tableur_windows_1252_point_virgule.csv",
                                 {{"2", "Hugo", "1"},
                                  {"3", "Léna", "2"},
                                  {"5", "Mathéo", "3"},
                                  {"6", "Élodie", "4"},
                                  {"7", "Loïs", "1"}},
                                 "Hugo,,1,0,0,0,0,0,0\r\nL\xE9na,,2,0,0,0,0,0,0\r\n"
                                 "Math\xE9o,,3,0,0,0,0,0,0\r\n\xC9lodie,,4,0,0,0,0,0,0\r\n"
                                 "Lo\xEFs,,1,0,0,0,0,0,0\r\n",
                                 "Passé : 3 lignes vides."},
                      CasFichier{"nom_prenom.csv",
                                 {{"2", "Emma Mo.", "1"},
                                  {"3", "Emma Ma.", "1"},
                                  {"4", "Léa R.", "1"},
                                  {"5", "Sacha", "1"},
                                  {"6", "Camille", "1"},
                                  {"7", "Nathan", "1"}},
                                 "Emma Mo.,,1,0,0,0,0,0,0\r\nEmma Ma.,,1,0,0,0,0,0,0\r\n"
                                 "L\xE9"
                                 "a R.,,1,0,0,0,0,0,0\r\nSacha,,1,0,0,0,0,0,0\r\n"
                                 "Camille,,1,0,0,0,0,0,0\r\nNathan,,1,0,0,0,0,0,0\r\n"},
                      CasFichier{"nom_prenom_une_colonne.txt",
                                 {{"2", "Lucas", "1"},
                                  {"3", "Inès", "1"},
                                  {"4", "Maël", "1"},
                                  {"5", "Jean-Baptiste", "1"},
                                  {"6", "Awa", "1"},
                                  {"7", "Chloé", "1"}},
                                 "Lucas,,1,0,0,0,0,0,0\r\nIn\xE8s,,1,0,0,0,0,0,0\r\n"
                                 "Ma\xEBl,,1,0,0,0,0,0,0\r\nJean-Baptiste,,1,0,0,0,0,0,0\r\n"
                                 "Awa,,1,0,0,0,0,0,0\r\nChlo\xE9,,1,0,0,0,0,0,0\r\n"},
                      CasFichier{"editeur.txt",
                                 {{"1", "Lucas", "1"},
                                  {"2", "Chloé", "1"},
                                  {"3", "N’Golo", "1"},
                                  {"4", "Maëlys", "1"},
                                  {"5", "Théo", "1"}},
                                 "Lucas,,1,0,0,0,0,0,0\r\nChlo\xE9,,1,0,0,0,0,0,0\r\n"
                                 "N\x92Golo,,1,0,0,0,0,0,0\r\nMa\xEBlys,,1,0,0,0,0,0,0\r\n"
                                 "Th\xE9o,,1,0,0,0,0,0,0\r\n",
                                 "Passé : 1 ligne vide."},
                      CasFichier{
                          "titre.csv",
                          {{"4", "Léo", "2"},
                           {"5", "Jade", "2"},
                           {"6", "Louis", "3"},
                           {"7", "Lina", "1"},
                           {"8", "Adam", "2"}},
                          "L\xE9o,,2,0,0,0,0,0,0\r\nJade,,2,0,0,0,0,0,0\r\n"
                          "Louis,,3,0,0,0,0,0,0\r\nLina,,1,0,0,0,0,0,0\r\n"
                          "Adam,,2,0,0,0,0,0,0\r\n",
                          "Passé : titre ligne 1 « Liste des élèves — CE2 A » ; 1 ligne vide."}),
    [](const ::testing::TestParamInfo<CasFichier>& i) {
      std::string n = i.param.nom;
      for (char& ch : n)
        if (ch == '.') ch = '_';
      return n;
    });

// The middle of a row's tick box, where a teacher clicks it.
QPoint case_a_cocher(const ui::ListView& l, int ligne) {
  auto* arbre = qobject_cast<QTreeWidget*>(l.widget());
  QTreeWidgetItem* item = arbre->topLevelItem(ligne);
  const QRect r = arbre->visualItemRect(item);
  QStyleOptionViewItem o;
  o.initFrom(arbre->viewport());
  o.rect = QRect(r.left(), r.top(), arbre->columnWidth(0), r.height());
  o.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  o.checkState = item->checkState(0);
  o.text = item->text(0);
  return arbre->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, arbre).center();
}

void cle(int touche, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w, static_cast<Qt::Key>(touche), mod);
}

std::string focus() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : std::string();
}

// The register's export, decided by a teacher with the keyboard and the mouse: Zoé has left
// (Space on her line), Lucas D. unticked then ticked again with the mouse, CM1 given level 2
// with the mouse and CE2 level 3 with Shift+Tab and Space, then Enter.
TEST_F(Import, LApercuAuClavierEtALaSouris) {
  ecole();
  Finstit& f = ouvrir();
  importer(f, fixture("registre_ce2_cm1.csv"), [&](Fimport& a) {
    a.show();
    QApplication::setActiveWindow(a.widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.widget()));
    ASSERT_EQ(a.annees.size(), 2u);
    EXPECT_EQ(a.annees[0]->Eannee.caption(), "CE2 : 4 élèves");
    EXPECT_EQ(a.annees[1]->Eannee.caption(), "CM1 : 3 élèves");
    EXPECT_TRUE(a.annees[0]->Oniv1.value());
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 7 élèves");
    EXPECT_EQ(focus(), "Lajouts");

    cle(Qt::Key_Down);
    cle(Qt::Key_Space);
    EXPECT_FALSE(a.Lajouts.checked(1));
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 6 élèves");
    EXPECT_EQ(a.Eajouts.caption(), "6 élèves seront ajoutés sur 7 (décochez ceux à laisser) :");

    QWidget* vue = qobject_cast<QTreeWidget*>(a.Lajouts.widget())->viewport();
    QTest::mouseClick(vue, Qt::LeftButton, {}, case_a_cocher(a.Lajouts, 2));
    EXPECT_FALSE(a.Lajouts.checked(2));
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 5 élèves");
    QTest::mouseClick(vue, Qt::LeftButton, {}, case_a_cocher(a.Lajouts, 2));
    EXPECT_TRUE(a.Lajouts.checked(2));
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter 6 élèves");

    clic(a.annees[1]->Oniv2);
    EXPECT_TRUE(a.annees[1]->Oniv2.value());
    EXPECT_FALSE(a.annees[1]->Oniv1.value());
    EXPECT_EQ(a.Lajouts.cell(2, 2), "2 (CM1)");
    EXPECT_EQ(a.Lajouts.cell(0, 2), "1 (CE2)");

    a.Lajouts.set_focus();
    for (int i = 0; i < 6; ++i) cle(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), "Oniv3_1");
    cle(Qt::Key_Space);
    EXPECT_TRUE(a.annees[0]->Oniv3.value());
    EXPECT_EQ(a.Lajouts.cell(0, 2), "3 (CE2)");
    cle(Qt::Key_Return);
    EXPECT_TRUE(a.unloaded());
  });
  EXPECT_EQ(lire_octets(dossier_ / "classe.001"),
            "zz\r\nPaul,,1,2,0,50,30,0,0\r\nL\xE9"
            "a,,2,0,0,0,0,0,0\r\n"
            "Lucas M.,,3,0,0,0,0,0,0\r\nLucas D.,,2,0,0,0,0,0,0\r\n"
            "No\xEBl,,2,0,0,0,0,0,0\r\nN\x92Golo,,3,0,0,0,0,0,0\r\n"
            "In\xE8s,,2,0,0,0,0,0,0\r\nAna\xEFs,,3,0,0,0,0,0,0\r\n");
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "6 élèves ont été ajoutés à la classe « CP » et enregistrés."});
}

// Everything unticked: nothing to add, "Ajouter" greyed, Enter answers "Annuler".
TEST_F(Import, ToutDecocherNAjouteRien) {
  ecole();
  Finstit& f = ouvrir();
  const std::string avant = octets("classe.001");
  importer(f, fixture("editeur.txt"), [&](Fimport& a) {
    for (int r = 0; r < a.Lajouts.row_count(); ++r) {
      a.Lajouts.set_list_index(r);
      QTest::keyClick(a.Lajouts.widget(), Qt::Key_Space);
    }
    EXPECT_FALSE(a.Bajouter.enabled());
    EXPECT_EQ(a.Bajouter.caption(), "Ajouter");
    EXPECT_TRUE(a.Bannuler.is_default());
    QTest::keyClick(a.Lajouts.widget(), Qt::Key_Return);
    EXPECT_TRUE(a.unloaded());
    EXPECT_FALSE(a.confirme());
  });
  EXPECT_EQ(octets("classe.001"), avant);
  EXPECT_EQ(d_.nb_eleves, 2);
}

// The preview of the register's export, at the window's two usual sizes.
TEST_F(Import, CapturesDeLApercuDuRegistre) {
  ecole();
  Finstit& f = ouvrir();
  importer(f, fixture("registre_ce2_cm1.csv"), [&](Fimport& a) {
    captures(a, "8_import_registre");
    EXPECT_LE(a.height() / 15, 768 - 60);
    EXPECT_LE(a.width() / 15, 1024);
  });
}

}  // namespace
}  // namespace vimbalo::test
