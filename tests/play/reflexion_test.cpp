// «Temps de réflexion»: a pupil given more time by the teacher has it in every game, read from
// his line of the fact file when he is picked; an unlimited time stays unlimited.

#include <string>

#include "banc_ecran.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

struct CasReflexion {
  std::string tps;      // the level's thinking time, as the options hold it
  std::string reglage;  // Léa's setting in the fact file, "" none
  bool jeu_100;
  std::string affiche;  // what the ready screen shows, "" for "Temps illimité !"
  int periode;          // the countdown's period in ms, 0 none
};

void PrintTo(const CasReflexion& c, std::ostream* os) {
  *os << "tps " << c.tps << ", reflexion=" << c.reglage << " -> " << c.affiche << ", " << c.periode
      << " ms";
}

class TempsDeReflexionDeLEleve : public BancEcran,
                                 public ::testing::WithParamInterface<CasReflexion> {};

TEST_P(TempsDeReflexionDeLEleve, MultiplieLeTempsDeChaqueJeu) {
  const CasReflexion& c = GetParam();
  Options o;
  o.tps[1] = c.tps;
  classes({"CM1"});
  options(1, o);
  roster(1, {"Paul,,1,0,0,0,0,0,0",
             "L\xE9"
             "a,,1,0,0,0,0,0,0"});
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                       c.reglage.empty() ? "L\xE9"
                                           "a,2x2=1/1/8/2026-12-20"
                                         : "L\xE9"
                                           "a,reflexion=" +
                                               c.reglage + ",2x2=1/1/8/2026-12-20",
                       "Paul,reflexion=2"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(2, c.jeu_100);
  if (c.affiche.empty()) {
    EXPECT_EQ(f.Etps.caption(), "Temps illimité !");
    EXPECT_FALSE(f.Etps_valeur.visible());
  } else {
    EXPECT_EQ(f.Etps.caption(), "Temps de réflexion :");
    EXPECT_EQ(f.Etps_valeur.caption(), c.affiche);
  }
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Mpied.enabled(), c.periode != 0);
  if (c.periode != 0) {
    EXPECT_EQ(f.Mpied.interval(), c.periode);
  }
  if (c.periode != 0 && c.jeu_100) {
    // The twenty ticks of the countdown make the whole longer time: the last one times out.
    for (int i = 1; i <= 19; ++i) f.Mpied.tick();
    EXPECT_EQ(d_.nb_mauvaises_reponses, 0);
    f.Mpied.tick();
    EXPECT_EQ(d_.nb_mauvaises_reponses, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TempsDeReflexionDeLEleve,
    ::testing::Values(
        CasReflexion{"10", "", true, "10 s", 500}, CasReflexion{"10", "1", true, "10 s", 500},
        CasReflexion{"10", "1.5", true, "15 s", 750}, CasReflexion{"7", "1.5", true, "10,5 s", 525},
        CasReflexion{"10", "2", true, "20 s", 1000}, CasReflexion{"10", "2", false, "20 s", 1000},
        CasReflexion{"0", "2", true, "", 0}, CasReflexion{"10", "3", true, "10 s", 500}),
    [](const auto& info) {
      const CasReflexion& c = info.param;
      std::string nom = "Tps" + c.tps + (c.jeu_100 ? "Cent" : "MultiMaxi") + "Reflexion";
      for (const char ch : c.reglage.empty() ? std::string("Aucune") : c.reglage)
        nom += ch == '.' ? '_' : ch;
      return nom;
    });

class TempsDeLEleve : public BancEcran {};

TEST_F(TempsDeLEleve, SuitLEleveChoisi) {
  Options o;
  o.tps[1] = "4";
  classes({"CM1"});
  options(1, o);
  roster(1, {"Paul,,1,0,0,0,0,0,0",
             "L\xE9"
             "a,,1,0,0,0,0,0,0"});
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                       "L\xE9"
                       "a,reflexion=2"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(2, true);
  EXPECT_EQ(f.Etps_valeur.caption(), "8 s");
  f.Ejoueur.click();
  jusqu_au_pret(1, true);
  EXPECT_EQ(f.Etps_valeur.caption(), "4 s");
  pose(7, 8);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Mpied.interval(), 200);
}

}  // namespace
}  // namespace vimbalo::test
