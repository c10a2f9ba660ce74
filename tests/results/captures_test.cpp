// The results windows as pupils and teachers see them, at the scales of a 1024 x 768 and a
// 1920 x 1080 screen: saved beside the test binary, and checked for captions that leave the
// window or are cut. The printed page, through the real printer service, is a PDF here.

#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <fstream>

#include "banc_resultats.h"
#include "results/feleve.h"
#include "results/fstats.h"
#include "tests/support/disposition.h"
#include "ui/documents.h"
#include "ui/qt_printer.h"

namespace vimbalo::test {
namespace {

// Scales of the play screen (1024 x 768 pixels at scale 1) on the two screens.
constexpr double echelles[] = {1.0, 1.40625};

class Captures : public BancResultats {
 protected:
  void capture(ui::Window& f, const std::string& nom) {
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    const QImage image = f.grab();
    ASSERT_FALSE(image.isNull()) << nom;
    EXPECT_TRUE(
        image.save(QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png")))
        << nom;
    EXPECT_EQ(defauts_de_disposition(f, rangees_serrees), std::vector<std::string>{}) << nom;
  }
};

TEST_F(Captures, Feleve) {
  classe_de(30);
  d_.eleve_courant = 2;
  for (double e : echelles) {
    Feleve f(d_, fs_.services);
    f.set_scale(e);
    f.Form_Load();
    f.show();
    f.Form_Activate();
    capture(f, "feleve_" + std::to_string(static_cast<int>(e * 1024)));
  }
}

TEST_F(Captures, FstatsTroisVues30Eleves) {
  classe_de(30);
  for (double e : echelles) {
    Fstats f(d_, fs_.services);
    f.set_scale(e);
    f.Form_Load();
    f.show();
    f.Form_Activate();
    const std::string taille = std::to_string(static_cast<int>(e * 1024));
    capture(f, "fstats_" + taille + "_0_ouverture");
    f.O100.click();
    capture(f, "fstats_" + taille + "_1_100");
    f.Omulti.click();
    capture(f, "fstats_" + taille + "_2_multi");
    f.Oparties.click();
    capture(f, "fstats_" + taille + "_3_parties");
  }
}

// The longest first names the administration screen accepts (20 letters): each stands before
// its bars in the class statistics, and whole in the title of the pupil's window.
TEST_F(Captures, PrenomsLesPlusLongs) {
  std::vector<FicheEleve> eleves;
  for (int i = 0; i < 12; ++i)
    eleves.push_back({"Marie-Charlotte WM" + std::to_string(10 + i),
                      " " + std::to_string(1 + i % 4), " 3", " 2", " 80", " 40", " 12", " 30"});
  roster(eleves);
  std::unique_ptr<Fstats> stats;
  Fstats& f = ouvrir_fenetre(stats);
  f.O100.click();
  capture(f, "fstats_prenoms_longs");
  for (int i = 1; i <= 12; ++i) {
    if (!f.Eprenom.exists(i)) continue;
    EXPECT_LE(f.Eprenom[i].left() + f.Eprenom[i].width(), f.Eprenom[0].left() + 1350) << i;
  }
  d_.eleve_courant = 1;
  std::unique_ptr<Feleve> eleve;
  capture(ouvrir_fenetre(eleve), "feleve_prenom_long");
}

// Two pupils at no level: the note under the averages says so, within the window.
TEST_F(Captures, FstatsElevesHorsDesNiveaux) {
  classe_de(28);
  d_.niveau_eleve[3] = " 0";
  d_.niveau_eleve[7] = " 7";
  for (double e : echelles) {
    Fstats f(d_, fs_.services);
    f.set_scale(e);
    f.Form_Load();
    f.show();
    f.Form_Activate();
    f.O100.click();
    ASSERT_TRUE(f.Ehors_niveaux.visible());
    for (int i = 1; i <= 28; ++i) {
      if (f.Eprenom.exists(i)) {
        EXPECT_LE(f.Eprenom[i].top() + f.Eprenom[i].height(), f.Ehors_niveaux.top()) << i;
      }
    }
    EXPECT_LE(f.Ehors_niveaux.left() + f.Ehors_niveaux.width(), f.Bexporter.left());
    capture(f, "fstats_" + std::to_string(static_cast<int>(e * 1024)) + "_hors_niveaux");
  }
}

// The text of a PDF, and its page rendered as PNG among the captures; "" when pdftotext is
// missing.
std::string texte_du_pdf(const std::filesystem::path& pdf, const char* capture) {
  QProcess texte;
  texte.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), "-"});
  if (!texte.waitForFinished() || texte.exitCode() != 0) return {};
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {"-png", "-r", "60", QString::fromStdString(pdf.string()),
                     QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR "/") + capture)});
  return texte.readAllStandardOutput().toStdString();
}

// Without a printer the real service writes the page as a PDF: under a heading that says whose
// page it is, of which class and when, the window's text is in it, its buttons are not, and it
// is a landscape page.
TEST_F(Captures, PageImprimeeEnPdf) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  QDir().mkpath(VIMBALO_CAPTURES_DIR);
  classe_de(30);
  d_.eleve_courant = 2;
  d_.nom_classe[1] = "CE1 de Mme Lefèvre";
  ui::QtPrinter imprimante;
  ui::Services services{fs_.clock, fs_.random, fs_.messages, fs_.beeper, imprimante, fs_.files};
  Feleve f(d_, services);
  f.Form_Load();
  f.show();
  f.Form_Activate();
  f.Lprint.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information) << fs_.messages.shown[0].text;
  const std::filesystem::path pdf =
      dossier_documents_ / "Vimbalo résultats Léa 2026-12-24 09h00.pdf";
  EXPECT_NE(fs_.messages.shown[0].text.find(pdf.string()), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(lire(pdf).rfind("%PDF", 0), 0u);

  const std::string contenu = texte_du_pdf(pdf, "feleve_page_pdf");
  if (contenu.empty()) GTEST_SKIP() << "pdftotext missing";
  for (const char* attendu :
       {"Élève : Léa", "Classe : CE1 de Mme Lefèvre", "Imprimé le jeudi 24 décembre 2026 à 9h00",
        "Léa, voici tes résultats :", "Voici la moyenne de ta classe"})
    EXPECT_NE(contenu.find(attendu), std::string::npos) << attendu << "\n" << contenu;
  EXPECT_EQ(contenu.find("IMPRIMER"), std::string::npos);
  EXPECT_EQ(contenu.find("RETOUR AU JEU"), std::string::npos);
  EXPECT_TRUE(f.Lprint.visible() && f.Equitter.visible());

  // A second page the same minute does not overwrite the first.
  f.Lprint.click();
  EXPECT_TRUE(std::filesystem::exists(dossier_documents_ /
                                      "Vimbalo résultats Léa 2026-12-24 09h00 (2).pdf"));
}

// The class page: the class, the view and the date above the chart; none of the screen's
// controls, the frame of the views and its option buttons included.
TEST_F(Captures, PageDeLaClasseEnPdf) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  QDir().mkpath(VIMBALO_CAPTURES_DIR);
  classe_de(30);
  d_.nom_classe[1] = "CE1 de Mme Lefèvre";
  ui::QtPrinter imprimante;
  ui::Services services{fs_.clock, fs_.random, fs_.messages, fs_.beeper, imprimante, fs_.files};
  Fstats f(d_, services);
  f.Form_Load();
  f.show();
  f.Form_Activate();
  f.O100.click();
  f.Bprint.click();
  const std::filesystem::path pdf =
      dossier_documents_ / "Vimbalo statistiques CE1 de Mme Lefèvre 2026-12-24 09h00.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string contenu = texte_du_pdf(pdf, "fstats_page_pdf");
  if (contenu.empty()) GTEST_SKIP() << "pdftotext missing";
  for (const char* attendu : {"Classe : CE1 de Mme Lefèvre", "Vue : Résultats de la classe au 100%",
                              "Imprimé le jeudi 24 décembre 2026 à 9h00", "Paul", "moyenne classe"})
    EXPECT_NE(contenu.find(attendu), std::string::npos) << attendu << "\n" << contenu;
  for (const char* controle : {"Imprimer", "Exporter", "Retour", "Méthode de tri", "100 %",
                               "Multi Maxi", "Nombre de parties"})
    EXPECT_EQ(contenu.find(controle), std::string::npos) << controle << "\n" << contenu;
  EXPECT_TRUE(f.Ftri.visible() && f.Bprint.visible());
}

// A first name of 180 characters still gives its page, under a shortened file name.
TEST_F(Captures, UnPrenomTresLongDonneSaPage) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  std::string prenom;
  for (int i = 0; i < 180; ++i) prenom += "é";
  roster({{prenom}});
  ui::QtPrinter imprimante;
  ui::Services services{fs_.clock, fs_.random, fs_.messages, fs_.beeper, imprimante, fs_.files};
  Feleve f(d_, services);
  f.Form_Load();
  f.show();
  f.Form_Activate();
  f.Lprint.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information) << fs_.messages.shown[0].text;
  const auto fichiers = documents();
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].extension(), ".pdf");
  EXPECT_LE(fichiers[0].filename().string().size(), 255u);
}

TEST_F(Captures, UnPdfImpossibleDitPourquoi) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is configured";
  roster({{"Léa"}});
  std::filesystem::create_directories(dossier_documents_);
  { std::ofstream(dossier_documents_ / "fichier") << "x"; }
  ui::set_documents_folder((dossier_documents_ / "fichier" / "Documents").string());
  ui::QtPrinter imprimante;
  Feleve f(d_, fs_.services);
  f.Form_Load();
  f.Form_Activate();
  const ui::PrintResult r = imprimante.print(f, {"Vimbalo résultats Léa", {"Élève : Léa"}});
  EXPECT_EQ(r.outcome, ui::PrintResult::Outcome::failed);
  EXPECT_NE(r.pdf_reason.find("ne peut pas être créé"), std::string::npos) << r.pdf_reason;
}

}  // namespace
}  // namespace vimbalo::test
