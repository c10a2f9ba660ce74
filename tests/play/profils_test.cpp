// The pupil's display profile on every screen of his turn: the question's size, wider letter
// spacing, high contrast, Andika or OpenDyslexic letters. Each screen is captured in each profile
// at 1024 x 768 (scale 1, which a 1366 x 768 screen gives too) and 1920 x 1080, and checked for
// controls moved off the window, cut or run into each other; the contrast is measured on the
// pixels of the question.

#include <QDir>
#include <QImage>
#include <QWidget>

#include "banc_ecran.h"
#include "tests/support/disposition.h"
#include "ui/application.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

struct Profil {
  std::string nom;
  std::string reglages;  // in Léa's line of the fact file
};

void PrintTo(const Profil& p, std::ostream* os) { *os << p.nom << " (" << p.reglages << ")"; }

const std::vector<Superposition> sur_le_podium{
    {"Dpodium", "E1"}, {"Dpodium", "E2"}, {"Dpodium", "E3"}};

// The highest contrast between the background of a control's picture (its corner) and any of
// its pixels: the text's own colour, anti-aliased edges aside.
double contraste_mesure(const QImage& image) {
  const QColor fond = image.pixelColor(0, 0);
  const ui::Color f{static_cast<std::uint8_t>(fond.red()), static_cast<std::uint8_t>(fond.green()),
                    static_cast<std::uint8_t>(fond.blue())};
  double meilleur = 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      meilleur = std::max(meilleur, ui::contrast_ratio(f, {static_cast<std::uint8_t>(c.red()),
                                                           static_cast<std::uint8_t>(c.green()),
                                                           static_cast<std::uint8_t>(c.blue())}));
    }
  return meilleur;
}

class Profils : public BancEcran, public ::testing::WithParamInterface<Profil> {
 protected:
  Profils() {
    Options o;
    o.nbx[1] = "3";
    o.tps[1] = "10";
    classes({"CM1"});
    options(1, o);
    roster(1, {"L\xE9"
               "a,,1,0,0,0,0,0,0",
               "Maximilienne,,1,0,0,0,0,0,0"});
    ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                         "L\xE9"
                         "a," +
                             GetParam().reglages});
    ecrire("record1.001", {"records 100% niveau 1", "Maximilienne,65", ",0", ",0",
                           "records MAXI MAXI niveau 1", ",0", ",0", ",0"});
  }
  void capture(const std::string& ecran) {
    f_->show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1080.0 / 768}) {
      f_->set_scale(echelle);
      const std::string nom = "profil_" + GetParam().nom + "_" + ecran +
                              (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png";
      EXPECT_TRUE(f_->grab().save(QString::fromStdString(VIMBALO_CAPTURES_DIR "/" + nom))) << nom;
      EXPECT_EQ(defauts_de_disposition(*f_, sur_le_podium), std::vector<std::string>{}) << nom;
    }
    f_->set_scale(1.0);
  }
};

TEST_P(Profils, ChaqueEcranDuTourTientATouteTaille) {
  Fgenerale& f = ouvrir();
  capture("1_prenoms");
  clic_souris(f.Eprenoms[1]);
  ASSERT_EQ(d_.etape, 0);
  capture("2_choix_jeu");
  clic_souris(f.E100click);
  ASSERT_EQ(d_.etape, 5);
  capture("3_pret");
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  capture("4_question");
  pose(6, 3);
  repond(56);
  pose(9, 8);
  repond(17);
  capture("5_tour");
  fs_.clock.advance(3);
  repond(72);
  ASSERT_EQ(d_.etape, 5);
  capture("6_resume");
}

TEST_P(Profils, LeProfilVaDuPrenomALaFinDuTour) {
  const Profil& p = GetParam();
  Fgenerale& f = ouvrir();
  const ui::Font normale = f.Eoperation.font();
  EXPECT_EQ(f.text_style(), ui::TextStyle{}) << "the names, for every pupil";
  clic_souris(f.Eprenoms[1]);
  clic_souris(f.E100click);
  pose(7, 8);
  touche(ui::vk::enter);
  const ui::TextStyle& style = f.text_style();
  const bool espacement = p.reglages.find("espacement=oui") != std::string::npos;
  const bool contraste = p.reglages.find("contraste=oui") != std::string::npos;
  EXPECT_EQ(style.letter_spacing, espacement ? 115 : 100);
  EXPECT_EQ(style.high_contrast, contraste);
  if (p.reglages.find("police=andika") != std::string::npos && ui::font_installed("Andika"))
    EXPECT_EQ(style.family, "Andika");
  else if (p.reglages.find("police=opendyslexic") != std::string::npos &&
           ui::font_installed("OpenDyslexic"))
    EXPECT_EQ(style.family, "OpenDyslexic");
  else
    EXPECT_EQ(style.family, "");
  const double taille = p.reglages.find("taille=2") != std::string::npos     ? 2.0
                        : p.reglages.find("taille=1.5") != std::string::npos ? 1.5
                                                                             : 1.0;
  EXPECT_DOUBLE_EQ(f.Eoperation.font().size, normale.size * taille);
  EXPECT_DOUBLE_EQ(f.Erep.font().size, normale.size * taille);
  EXPECT_GE(f.Eoperation.width(), f.Eoperation.text_width()) << "the question is not cut";

  // Measured on the pixels: the question at 7:1 or more in high contrast; the usual magenta on
  // black is below it.
  f.show();
  const double mesure = contraste_mesure(f.Eoperation.widget()->grab().toImage());
  if (contraste)
    EXPECT_GE(mesure, 7.0);
  else
    EXPECT_LT(mesure, 7.0);

  // The next child starts from the usual display.
  repond(56);
  f.Ejoueur.set_enabled(true);
  f.Ejoueur_Click();
  EXPECT_EQ(f.text_style(), ui::TextStyle{});
  EXPECT_EQ(f.Eoperation.font(), normale);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Profils,
    ::testing::Values(Profil{"normal", "reflexion=1"}, Profil{"taille15", "taille=1.5"},
                      Profil{"taille2", "taille=2"}, Profil{"espacement", "espacement=oui"},
                      Profil{"contraste", "contraste=oui"}, Profil{"andika", "police=andika"},
                      Profil{"opendyslexic", "police=opendyslexic"},
                      Profil{"tout_andika", "taille=2,espacement=oui,contraste=oui,police=andika"},
                      Profil{"tout_opendyslexic",
                             "taille=2,espacement=oui,contraste=oui,police=opendyslexic"}),
    [](const auto& info) { return info.param.nom; });

}  // namespace
}  // namespace vimbalo::test
