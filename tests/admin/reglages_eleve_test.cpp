// The pupil's voice and display profile on the administration screen: chosen by mouse or
// keyboard beside his thinking time, written into his line of the fact file at the save, shown
// again from it; the voice's setting says when no voice works on this computer.

#include <QTest>

#include "banc_gestion.h"
#include "ui/testing/fake_speech.h"

namespace vimbalo::test {
namespace {

class ReglagesEleve : public BancGestion {
 protected:
  Finstit& ouvrir_montre() {
    Finstit& f = ouvrir();
    f.utiliser_voix(&voix_);
    montrer();
    choix_dans_liste(f.Lprenom, 0);
    return f;
  }
  ui::testing::FakeSpeech voix_;
};

TEST_F(ReglagesEleve, ChoisisEnregistresEtRelus) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=4", "Paul,2x2=1/1/8/2026-12-20",
                       "Léa,autre=x,7x8=1/0/F/2026-12-24"});
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(f.Cvoix.caption(), "Lire les questions à voix haute");
  EXPECT_EQ(f.Etaille.caption(), "Taille des questions");
  EXPECT_EQ(f.Cespacement.caption(), "Lettres espacées");
  EXPECT_EQ(f.Ccontraste.caption(), "Contraste fort");
  EXPECT_EQ(f.Opolice2.caption(), "Andika");
  EXPECT_EQ(f.Opolice3.caption(), "OpenDyslexic");
  EXPECT_EQ(f.Evoix.caption(), "") << "a voice works";
  EXPECT_FALSE(f.Cvoix.value());
  EXPECT_TRUE(f.Otaille1.value());
  EXPECT_TRUE(f.Opolice1.value());
  // Paul, by the mouse.
  clic(f.Cvoix);
  clic(f.Otaille3);
  clic(f.Cespacement);
  clic(f.Ccontraste);
  clic(f.Opolice2);
  EXPECT_TRUE(f.Oreflexion1.value()) << "his thinking time keeps its option";
  EXPECT_TRUE(f.Otaille3.value());
  EXPECT_TRUE(f.Opolice2.value()) << "the size and the letters are two groups";
  // Léa, by the keyboard: focused, then Space.
  choix_dans_liste(f.Lprenom, 1);
  EXPECT_FALSE(f.Cvoix.value()) << "Léa's own";
  f.Cvoix.set_focus();
  touche(f.Cvoix, Qt::Key_Space);
  f.Opolice3.set_focus();
  touche(f.Opolice3, Qt::Key_Space);
  EXPECT_TRUE(f.Cvoix.value());
  EXPECT_TRUE(f.Opolice3.value());
  choix_dans_liste(f.Lprenom, 0);
  EXPECT_TRUE(f.Otaille3.value()) << "Paul's own";
  clic(f.Bretour);
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=4\r\n"
            "Paul,voix=oui,taille=2,espacement=oui,contraste=oui,police=andika,"
            "2x2=1/1/8/2026-12-20\r\n"
            "Léa,autre=x,voix=oui,police=opendyslexic,7x8=1/0/F/2026-12-24\r\n");
  EXPECT_NE(octets("classe.001").find("Paul,,1,2,0,50,30,0,0\r\n"), std::string::npos)
      << "the roster keeps its nine fields";

  // Read back by a new visit; Paul's voice off again.
  Finstit& g = ouvrir_montre();
  EXPECT_TRUE(g.Cvoix.value());
  EXPECT_TRUE(g.Otaille3.value());
  EXPECT_TRUE(g.Cespacement.value());
  EXPECT_TRUE(g.Ccontraste.value());
  EXPECT_TRUE(g.Opolice2.value());
  choix_dans_liste(g.Lprenom, 1);
  EXPECT_TRUE(g.Opolice3.value());
  EXPECT_FALSE(g.Ccontraste.value());
  choix_dans_liste(g.Lprenom, 0);
  clic(g.Cvoix);
  clic(g.Otaille1);
  clic(g.Bretour);
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=4\r\n"
            "Paul,voix=non,taille=1,espacement=oui,contraste=oui,police=andika,"
            "2x2=1/1/8/2026-12-20\r\n"
            "Léa,autre=x,voix=oui,police=opendyslexic,7x8=1/0/F/2026-12-24\r\n");
}

TEST_F(ReglagesEleve, SansVoixLeReglageLeDit) {
  ecole();
  voix_.state_ = ui::Speech::State::unavailable;
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(f.Evoix.caption(), "voix indisponible sur cet ordinateur");
  EXPECT_TRUE(f.Evoix.visible());
  EXPECT_TRUE(f.Cvoix.enabled()) << "the teacher may still choose it for another computer";
  // Nothing chosen, nothing written: a class without the file gets none.
  clic(f.Bretour);
  EXPECT_FALSE(existe("faits.001"));
}

}  // namespace
}  // namespace vimbalo::test
