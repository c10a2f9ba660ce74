// Enter on a turn's summary: a child who presses Enter again on the last answer, or keeps it
// held, still sees the summary and the podium; a press once it has been on screen a moment
// starts the next turn.

#include <Qt>

#include "banc_ecran.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

struct CasResume {
  std::string nom;
  bool jeu_100;
};

void PrintTo(const CasResume& c, std::ostream* os) { *os << c.nom; }

class Resume : public BancEcran, public ::testing::WithParamInterface<CasResume> {
 protected:
  // One multiplication per turn: its answer ends the turn (a wrong one in "Le Multi Maxi").
  Fgenerale& au_resume() {
    classes({"CM1"});
    Options o;
    o.nbx[1] = "1";
    options(1, o);
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
    Fgenerale& f = ouvrir();
    jusqu_au_pret(1, GetParam().jeu_100);
    pose(2, 3);
    touche(ui::vk::enter);
    EXPECT_EQ(d_.etape, 6);
    for (const char c : std::string(GetParam().jeu_100 ? "6" : "7"))
      touche(ui::vk::numpad0 + (c - '0'));
    // The Enter that answers, and a second press at once, before it is even released.
    f_->key_down(ui::vk::enter);
    f_->key_up(ui::vk::enter);
    f_->key_down(ui::vk::enter);
    if (!GetParam().jeu_100) {
      // The wrong answer stays a moment before the summary; Enter does nothing meanwhile.
      EXPECT_EQ(d_.etape, 7);
      fs_.clock.advance(Fgenerale::duree_pause_ms / 1000.0);
      f.Mpause.tick();
    }
    EXPECT_EQ(d_.etape, 5);
    EXPECT_EQ(f.Etitre.caption(), "Résultats");
    return f;
  }
  void attend(double secondes) { fs_.clock.advance(secondes); }
};

TEST_P(Resume, UnEntreeTropTotLaisseLeResume) {
  Fgenerale& f = au_resume();
  const auto ecran = etat_visible(f);
  const int tirages = fs_.random.reseeds;
  // The second press is released on the summary, then the child mashes Enter for a while.
  f.key_up(ui::vk::enter);
  for (int i = 0; i < 5; ++i) {
    attend(Fgenerale::delai_resume / 6);
    touche(ui::vk::enter);
  }
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(etat_visible(f), ecran);
  EXPECT_EQ(fs_.random.reseeds, tirages);

  // Once the summary has been seen, Enter plays again.
  attend(Fgenerale::delai_resume / 6);
  pose(2, 3);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 2 X 3");
}

TEST_P(Resume, EntreeTenuDepuisLaDerniereReponseNeRelancePas) {
  Fgenerale& f = au_resume();
  // Held down, the key repeats its press on the summary; let go long after, it starts nothing.
  for (int i = 0; i < 10; ++i) {
    attend(Fgenerale::delai_resume / 4);
    f.key_down(ui::vk::enter);
  }
  f.key_up(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Résultats");
  // A fresh press starts the turn.
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 6);
}

TEST_P(Resume, LesAutresChoixRestentImmediats) {
  Fgenerale& f = au_resume();
  f.key_up(ui::vk::enter);
  // "CHANGER DE JEU" at once, then the ready screen: there Enter starts the turn at once.
  f.Echoix.click();
  EXPECT_EQ(d_.etape, 0);
  if (GetParam().jeu_100)
    f.E100click.click();
  else
    f.Emultimaxiclick.click();
  ASSERT_EQ(d_.etape, 5);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 6);
}

// The real key events of the keyboard: Return and the keypad's Enter.
TEST_P(Resume, LesVraiesTouchesSuiventLaMemeRegle) {
  au_resume();
  relache_clavier(Qt::Key_Return);
  touche_clavier(Qt::Key_Enter, Qt::KeypadModifier);
  touche_clavier(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 5);
  attend(Fgenerale::delai_resume);
  touche_clavier(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(d_.etape, 6);
}

INSTANTIATE_TEST_SUITE_P(Jeux, Resume,
                         ::testing::Values(CasResume{"Le100", true}, CasResume{"MultiMaxi", false}),
                         [](const auto& info) { return info.param.nom; });

}  // namespace
}  // namespace vimbalo::test
