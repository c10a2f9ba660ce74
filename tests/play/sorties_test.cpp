// The spy square and the ways out of the play screen.

#include "banc_ecran.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Sorties : public BancEcran {
 protected:
  Fgenerale& charger(const std::string& maitre = "") {
    classes({"CM1"});
    Options o;
    o.maitre = maitre;
    options(1, o);
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
    return ouvrir();
  }
};

TEST_F(Sorties, LEspionNApparaitQuEnMultiMaxiEtMontreSesCredits) {
  Fgenerale& f = charger();
  EXPECT_FALSE(f.Eespion.visible());
  jusqu_au_pret(1, true);
  pose(2, 3);
  touche(ui::vk::enter);
  EXPECT_FALSE(f.Eespion.visible());
  for (int i = 0; i < 5; ++i) repond(f.produit);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_FALSE(f.Eespion.visible());
  f.Echoix.click();
  f.Emultimaxiclick.click();
  EXPECT_FALSE(f.Eespion.visible());
  touche(ui::vk::enter);
  ASSERT_TRUE(f.Eespion.visible());

  f.Eespion.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.title, "Espion !");
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_EQ(m.buttons, ui::Buttons::ok);
  EXPECT_EQ(m.text.rfind("Vimbalo\n\n", 0), 0u) << m.text;
  EXPECT_GT(m.text.size(), 20u);
  EXPECT_EQ(m.text.find('\n', 9), std::string::npos);  // the credits hold on one line

  // Closing the box with Enter must not judge an empty answer and end the turn: the release
  // comes to the play screen without its press.
  relache_clavier(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Erep.caption(), "");
  repond(f.produit);
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
}

struct CasGestion {
  std::string maitre;
  int gestion, porte;
};

void PrintTo(const CasGestion& c, std::ostream* os) {
  *os << (c.maitre.empty() ? "sans mot de passe maître" : "avec mot de passe maître");
}

class Gestion : public Sorties, public ::testing::WithParamInterface<CasGestion> {};

TEST_P(Gestion, PasseParLaPorteSeulementAvecUnMotDePasseMaitre) {
  Fgenerale& f = charger(GetParam().maitre);
  jusqu_au_pret(1, true);
  f.Emaitre.click();
  EXPECT_EQ(nav_.gestion, GetParam().gestion);
  EXPECT_EQ(nav_.porte, GetParam().porte);
  EXPECT_EQ(d_.ignorer_evenement, -1);
  // The next key release on this window is dropped, once.
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(d_.ignorer_evenement, 0);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 6);
}

INSTANTIATE_TEST_SUITE_P(Maitre, Gestion,
                         ::testing::Values(CasGestion{"", 1, 0}, CasGestion{"SECRET", 0, 1}),
                         [](const auto& info) {
                           return info.param.maitre.empty() ? "SansMotDePasse" : "AvecMotDePasse";
                         });

TEST_F(Sorties, QuitterNEcritRien) {
  Fgenerale& f = charger();
  const std::string avant = octets("classe.001") + octets("options.001");
  jusqu_au_pret(1, true);
  f.Equitter.click();
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_EQ(octets("classe.001") + octets("options.001"), avant);
}

TEST_F(Sorties, QuitterPendantLaPauseDuMultiMaxiGardeLeTourJoue) {
  Fgenerale& f = charger();
  jusqu_au_pret(1, false);
  pose(2, 3);
  touche(ui::vk::enter);
  repond(6);
  repond(1);
  ASSERT_TRUE(f.Mpause.enabled());
  f.Equitter.click();
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_FALSE(f.Mpause.enabled());
  EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,, 1, 0, 1, 0, 0, 1, 0\r\n");
}

TEST_F(Sorties, VoirTesResultatsOuvreLaFenetreDeLEleve) {
  Fgenerale& f = charger();
  f.Eprenoms[1].click();
  EXPECT_TRUE(f.Estat.visible());
  f.Estat.click();
  EXPECT_EQ(nav_.resultats, 1);
  EXPECT_EQ(d_.etape, 0);
}

// The results window belongs to the pupil who opened it: whatever changes the pupil closes it,
// and nothing else does.
TEST_F(Sorties, ChangerDEleveFermeSesResultats) {
  classes({"CM1", "CE2"});
  Options o;
  o.maitre = "chut";
  options(1, o);
  options(2, Options{});
  roster(1, {"Paul,,1,0,0,0,0,0,0", "Lea,,1,0,0,0,0,0,0"});
  roster(2, {"Max,,1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  EXPECT_EQ(nav_.resultats_fermes, 1);
  f.Eprenoms[1].click();
  f.Estat.click();
  // Choosing another game, or coming back to the ready screen, keeps the same pupil.
  f.Echoix.click();
  f.E100click.click();
  EXPECT_EQ(nav_.resultats_fermes, 1);
  f.Ejoueur.click();
  EXPECT_EQ(nav_.resultats_fermes, 2);
  f.Eprenoms[2].click();
  f.Estat.click();
  clic_souris(f.Emaitre);
  EXPECT_EQ(nav_.porte, 1);
  EXPECT_EQ(nav_.resultats_fermes, 3);
}

// A box or a window over the ready screen or the summary (the results window, the gate) closed
// with Enter: the press went to it, the release alone comes back here and must not start a turn.
struct CasFenetreDessus {
  std::string nom;
  bool apres_un_tour;  // the summary rather than the ready screen
  bool par_gestion;    // "Gestion" with a master password, rather than "VOIR TES RESULTATS"
};

void PrintTo(const CasFenetreDessus& c, std::ostream* os) { *os << c.nom; }

class FenetreDessus : public Sorties, public ::testing::WithParamInterface<CasFenetreDessus> {};

TEST_P(FenetreDessus, LEntreeQuiLaFermeNeLancePasDeTour) {
  const CasFenetreDessus& cas = GetParam();
  classes({"CM1"});
  Options o;
  o.maitre = "chut";
  o.nbx[1] = "1";
  options(1, o);
  roster(1, {"Paul,,1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  if (cas.apres_un_tour) {
    pose(2, 3);
    touche(ui::vk::enter);
    repond(6);
    fs_.clock.advance(Fgenerale::delai_resume);
  }
  ASSERT_EQ(d_.etape, 5);
  const std::string fichiers = octets("classe.001") + octets("record1.001");
  const auto ecran = etat_visible(f);
  const int tirages = fs_.random.reseeds;

  clic_souris(cas.par_gestion ? f.Emaitre : f.Estat);
  EXPECT_EQ(cas.par_gestion ? nav_.porte : nav_.resultats, 1);
  relache_clavier(Qt::Key_Return);
  relache_clavier(Qt::Key_Enter, Qt::KeypadModifier);

  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(etat_visible(f), ecran);
  EXPECT_EQ(fs_.random.reseeds, tirages);
  EXPECT_EQ(octets("classe.001") + octets("record1.001"), fichiers);
  // Back on the play screen, a whole key press is Enter again; "Gestion" still has the first
  // release that reaches the screen itself discarded.
  if (cas.par_gestion) {
    touche_clavier(Qt::Key_Return);
    EXPECT_EQ(d_.etape, 5);
  }
  pose(2, 3);
  touche_clavier(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 6);
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FenetreDessus,
                         ::testing::Values(CasFenetreDessus{"ResultatsSurLEcranPret", false, false},
                                           CasFenetreDessus{"ResultatsSurLeResume", true, false},
                                           CasFenetreDessus{"PorteSurLEcranPret", false, true},
                                           CasFenetreDessus{"PorteSurLeResume", true, true}),
                         [](const auto& info) { return info.param.nom; });

}  // namespace
}  // namespace vimbalo::test
