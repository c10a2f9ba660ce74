// The sheets of «L'épreuve» printed: without a printer they become PDF files whose text is read
// back; the class's from the statistics window's button, a pupil's from its function.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

#include "banc_resultats.h"
#include "results/fepreuve.h"
#include "results/fstats.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "ui/qt_printer.h"

namespace vimbalo::test {
namespace {

std::string texte_pdf(const std::filesystem::path& pdf) {
  QProcess texte;
  texte.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), "-"});
  if (!texte.waitForFinished() || texte.exitCode() != 0) return {};
  return texte.readAllStandardOutput().toStdString();
}

class EpreuvePdf : public BancResultats {
 protected:
  EpreuvePdf() {
    roster({{"Paul"}, {"Léa"}, {"Tom"}});
    d_.nom_classe[1] = "CM1";
    ecrire_octets("epreuve.001",
                  "Vimbalo epreuve 1\r\n"
                  "ouverture,2026-12-24 08:30:00,3,6,3,789,7x8 9x7 6x8,ouverte\r\n"
                  "L\xE9"
                  "a,2026-12-24 08:30:00,fini,7x8=56/23 9x7=T 6x8=48/31\r\n"
                  "Paul,2026-12-24 08:30:00,fini,7x8=56/10 9x7=63/9 6x8=48/8\r\n");
  }
  DossierCourantTemporaire dossier_;
};

TEST_F(EpreuvePdf, LaFeuilleDeLaClasseEtCelleDUnEleve) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  ui::QtPrinter imprimante;
  ui::Services services{fs_.clock, fs_.random, fs_.messages, fs_.beeper, imprimante, fs_.files};
  Fstats f(d_, services);
  f.Form_Load();
  f.show();
  f.Form_Activate();
  EXPECT_EQ(f.Bepreuve.caption(), "Imprimer l'épreuve");
  f.Bepreuve.click();
  const std::filesystem::path pdf = dossier_documents_ / "Vimbalo épreuve CM1 2026-12-24 09h00.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf))
      << (fs_.messages.shown.empty() ? "" : fs_.messages.shown[0].text);
  const std::string contenu = texte_pdf(pdf);
  if (contenu.empty()) GTEST_SKIP() << "pdftotext missing";
  for (const char* attendu : {"Classe : CM1", "Imprimé le jeudi 24 décembre 2026 à 9h00",
                              "L'épreuve : les résultats de la classe", "24/12/2026", "Paul", "3/3",
                              "Léa", "2/3", "Tom", "Médiane de la classe", "2,5"})
    EXPECT_NE(contenu.find(attendu), std::string::npos) << attendu << "\n" << contenu;

  fs_.messages.shown.clear();
  imprimer_epreuve_eleve(d_, services, "Léa");
  const std::filesystem::path page =
      dossier_documents_ / "Vimbalo épreuve Léa 2026-12-24 09h00.pdf";
  ASSERT_TRUE(std::filesystem::exists(page));
  // pdftotext reads "9 × 7" without its spaces.
  const std::string eleve = texte_pdf(page);
  QDir().mkpath(VIMBALO_CAPTURES_DIR);
  for (const auto& [fichier, nom] :
       {std::pair{pdf, "epreuve_classe_pdf"}, {page, "epreuve_eleve_pdf"}})
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {"-png", "-r", "60", QString::fromStdString(fichier.string()),
                       QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR "/") + nom)});
  for (const char* attendu :
       {"Élève : Léa", "Léa : l'épreuve du 24/12/2026, 2/3", "9×7", "56", "juste", "2,3 s",
        "temps écoulé", "3,1 s", "Épreuves d'avant", "aucune"})
    EXPECT_NE(eleve.find(attendu), std::string::npos) << attendu << "\n" << eleve;
}

// Whose sheet «Imprimer l'épreuve» prints is chosen in the list above it: the class's, or one
// of the pupils who took a check, picked with the mouse or with the keyboard.
TEST_F(EpreuvePdf, LaListeChoisitLaFeuilleQueLeBoutonImprime) {
  std::unique_ptr<Fstats> fenetre;
  Fstats& f = ouvrir_fenetre(fenetre);
  ASSERT_EQ(f.Lfeuille.list_count(), 3) << "the class, then Paul and Léa; Tom took none";
  EXPECT_EQ(f.Lfeuille.list(0), "La feuille de la classe");
  EXPECT_EQ(f.Lfeuille.list(1), "Paul");
  EXPECT_EQ(f.Lfeuille.list(2), "Léa");
  EXPECT_EQ(f.Lfeuille.text(), "La feuille de la classe");
  auto imprimer = [&] {
    QWidget* b = f.Bepreuve.widget();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return fs_.printer.headings.empty() ? std::vector<std::string>{} : fs_.printer.headings.back();
  };
  EXPECT_EQ(imprimer().at(0), "Classe : CM1");

  auto* combo = qobject_cast<QComboBox*>(f.Lfeuille.widget());
  ASSERT_NE(combo, nullptr);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
  QAbstractItemView* vue = combo->view();
  ASSERT_TRUE(vue->isVisible()) << "the list did not open";
  const QRect ligne = vue->visualRect(vue->model()->index(2, 0));
  QTest::mouseMove(vue->viewport(), ligne.topLeft() + QPoint(1, 1));
  QTest::mouseMove(vue->viewport(), ligne.center());
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ligne.center());
  EXPECT_EQ(f.Lfeuille.text(), "Léa");
  EXPECT_EQ(imprimer(), (std::vector<std::string>{"Élève : Léa", "Classe : CM1",
                                                  "Imprimé le jeudi 24 décembre 2026 à 9h00"}));

  // By the keyboard: the arrow opens the list, another moves up to Paul, Enter takes him.
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_TRUE(vue->isVisible()) << "the arrow did not open the list";
  QTest::keyClick(vue, Qt::Key_Up);
  QTest::keyClick(vue, Qt::Key_Return);
  EXPECT_EQ(f.Lfeuille.text(), "Paul");
  EXPECT_EQ(imprimer().at(0), "Élève : Paul");
  EXPECT_EQ(fs_.printer.names.back().rfind("Vimbalo épreuve Paul", 0), 0u);
}

TEST_F(EpreuvePdf, RienAImprimerSansEpreuve) {
  std::filesystem::remove("epreuve.001");
  auto f = std::make_unique<Fstats>(d_, fs_.services);
  f->Form_Load();
  f->Bepreuve.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text, "Cette classe n'a pas encore passé d'épreuve.");
  EXPECT_TRUE(fs_.printer.pages.empty());
}

}  // namespace
}  // namespace vimbalo::test
