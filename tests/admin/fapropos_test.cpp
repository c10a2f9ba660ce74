// The about window.

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <set>

#include "admin/fapropos.h"
#include "banc_porte.h"
#include "tests/support/disposition.h"
#include "tests/support/evenements.h"
#include "ui/application.h"
#include "ui/testing/fake_speech.h"

namespace vimbalo::test {
namespace {

TEST(Fapropos, MontreLeProgrammeEtRetourLaFerme) {
  ui::testing::FakeServices fs;
  Donnees d;
  fapropos f(d, fs.services);
  int fermetures = 0;
  f.on_unload([&] { ++fermetures; });
  f.Form_Load();
  f.center_on_screen();
  f.show();
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.Etitre.caption(), "Vimbalo 1.3");
  EXPECT_EQ(f.Esoustitre.caption(), "Calcul mental");
  EXPECT_EQ(f.Eauteur.caption(), "Conçu pour les classes de l'école primaire");
  for (const char* jeu :
       {"«\u00a0Le 100\u00a0%\u00a0»", "«\u00a0Le Multi Maxi\u00a0»", "«\u00a0Mes erreurs\u00a0»"})
    EXPECT_NE(f.Etexte.caption().find(jeu), std::string::npos) << jeu << " : the three games";
  EXPECT_EQ(f.Bretour.caption(), "Retour");
  EXPECT_TRUE(f.Dtableau.visible());
  for (ui::Control* c : f.controls()) {
    EXPECT_GE(c->left(), 0) << c->name();
    EXPECT_LE(c->left() + c->width(), f.width()) << c->name();
    EXPECT_LE(c->top() + c->height(), f.height()) << c->name();
  }

  // The picture is drawn: many colours, not a blank area.
  const QImage image = f.Dtableau.widget()->grab().toImage();
  std::set<QRgb> couleurs;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) couleurs.insert(image.pixel(x, y));
  EXPECT_GT(couleurs.size(), 50u);

  capture(f.widget(), "apropos");
  EXPECT_EQ(defauts_de_disposition(f), std::vector<std::string>{});
  f.set_scale(1.4);  // as the play screen on a 1920x1080 screen
  capture(f.widget(), "apropos-1920x1080");
  EXPECT_EQ(defauts_de_disposition(f), std::vector<std::string>{});

  f.Bretour.click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.visible());
  EXPECT_TRUE(f.unloaded());
  EXPECT_EQ(fermetures, 1);
}

TEST(Fapropos, EntreeAppuieSurRetour) {
  ui::testing::FakeServices fs;
  Donnees d;
  fapropos f(d, fs.services);
  f.Form_Load();
  f.show();
  EXPECT_TRUE(f.Bretour.is_default());
  appui(f.widget(), entree_principale);
  EXPECT_TRUE(f.unloaded());
  EXPECT_FALSE(f.visible());
}

TEST(Fapropos, NommeLaVoixEtLesPolicesAvecLeursLicences) {
  ui::testing::FakeServices fs;
  Donnees d;
  ui::testing::FakeSpeech voix;
  {
    fapropos f(d, fs.services, &voix);
    f.Form_Load();
    f.show();
    const std::string& t = f.Elicences.caption();
    EXPECT_NE(t.find("Voix\u00a0: la voix de test (espeak-ng, GNU GPL 3"), std::string::npos) << t;
    EXPECT_NE(t.find("speech-dispatcher, GNU GPL 2"), std::string::npos) << t;
    EXPECT_NE(t.find("Lettres\u00a0: " + ui::family_in_use("Arial")), std::string::npos) << t;
    EXPECT_NE(t.find("Andika (SIL OFL 1.1"), std::string::npos) << t;
    EXPECT_NE(t.find("OpenDyslexic (CC BY 3.0"), std::string::npos) << t;
    capture(f.widget(), "apropos-licences");
    EXPECT_EQ(defauts_de_disposition(f), std::vector<std::string>{});
  }
  voix.state_ = ui::Speech::State::unavailable;
  fapropos f(d, fs.services, &voix);
  f.Form_Load();
  EXPECT_NE(f.Elicences.caption().find("Voix\u00a0: indisponible sur cet ordinateur"),
            std::string::npos);
}

TEST(Fapropos, TexteDesLicences) {
  EXPECT_EQ(texte_licences("", "Liberation Sans", true, false),
            "Voix\u00a0: indisponible sur cet ordinateur (espeak-ng, GNU GPL 3\u00a0; "
            "speech-dispatcher, GNU GPL 2\u00a0; Qt TextToSpeech, GNU LGPL 3).\n"
            "Lettres\u00a0: Liberation Sans (SIL OFL 1.1, ou GNU GPL 2 avec l'exception des "
            "polices pour ses versions 1)\u00a0; Andika (SIL OFL 1.1)\u00a0; OpenDyslexic (CC BY "
            "3.0, d'après Bitstream Vera, non installée sur cet ordinateur).");
}

}  // namespace
}  // namespace vimbalo::test
