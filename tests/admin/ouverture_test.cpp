// Opening the screen: on the classes of the folder, or on a first run through to the first
// pupil.

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class Ouverture : public BancGestion {};

TEST_F(Ouverture, MontreLaClasse1SansQuestion) {
  ecole();
  d_.classe_courante = 3;
  Finstit& f = ouvrir();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.ignorer_evenement, 0);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.list_count(), 3);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lprenom.list_count(), 2);
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  EXPECT_EQ(f.Enumero.caption(), "1");
  EXPECT_TRUE(f.Oniv1.value());
  EXPECT_TRUE(f.Option1.value());
  EXPECT_EQ(f.Tnbx.text(), "5");
  EXPECT_EQ(f.Ttps.text(), "2");
  EXPECT_EQ(f.C1.value() + f.C2.value() + f.C3.value(), 2);
  EXPECT_TRUE(f.Frame1.visible() && f.Frame2.visible() && f.Frame3.visible());
  EXPECT_TRUE(f.Bretour.enabled() && f.Bstat.enabled() && f.Bfin.visible());
  EXPECT_FALSE(f.TmotdepasseM.visible());
  EXPECT_FALSE(f.CmotdepasseM.value());
}

TEST_F(Ouverture, PremierLancementJusquALaPremiereEleve) {
  Finstit& f = ouvrir_premier_lancement();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text,
            "Bienvenue dans Vimbalo !\n\nPour créer une classe,\ncliquez sur le bouton NOUVEAU,\n"
            "saisissez le nom de la classe,\npuis VALIDER.");
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information);
  messages();
  EXPECT_FALSE(f.Frame1.visible());
  EXPECT_FALSE(f.Frame3.visible());
  EXPECT_FALSE(f.Bstat.visible() || f.Bapropos.visible() || f.Bfin.visible());
  EXPECT_FALSE(f.Bretour.enabled());
  EXPECT_TRUE(f.Bnouveau2.is_default());
  EXPECT_EQ(f.Lclasse.text(), "Cliquer sur NOUVEAU");
  EXPECT_EQ(f.Lclasse.fore_color(), ui::red);
  EXPECT_EQ(f.Frame2.fore_color(), ui::red);

  f.Bnouveau2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});  // nothing to save yet
  EXPECT_TRUE(f.Bvalider2.is_default());
  f.Lclasse.set_text("CM1");
  f.Bvalider2.click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(f.Frame1.visible());
  EXPECT_FALSE(f.Frame2.visible() || f.Frame3.visible());
  EXPECT_EQ(f.Lprenom.text(), "Cliquer sur Nouveau");
  EXPECT_EQ(f.Frame1.fore_color(), ui::red);
  EXPECT_FALSE(f.Bvalider.enabled() || f.Oniv1.enabled() || f.BDnumero.enabled());

  f.Bnouveau_eleve.click();
  f.Lprenom.set_text("Léa");
  f.Bvalider.click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_FALSE(d_.premier_lancement);
  EXPECT_FALSE(d_.nouvelle_classe);
  EXPECT_TRUE(f.Frame1.visible() && f.Frame2.visible() && f.Frame3.visible());
  EXPECT_TRUE(f.Bretour.enabled());
  EXPECT_FALSE(f.Bfin.visible());  // hidden until the screen is opened again
  EXPECT_EQ(f.Frame1.fore_color(), ui::black);

  // First-run defaults: 5 and 5 everywhere, table 1 at level 1 only, no master password.
  f.Bretour.click();
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_EQ(octets("classes"), "CM1\r\n");
  EXPECT_EQ(octets("classe.001"), "zz\r\nLéa,,1,0,0,0,0,0,0\r\n");
  const std::string o = octets("options.001");
  EXPECT_EQ(o.substr(0, o.find("'Temps")),
            "Mot de passe maitre :\r\n\r\nMot de passe enfant (oui/non) :\r\nnon\r\n"
            "chronometre_ouinon (oui/non) :\r\noui\r\n"
            "'Nombre de multiplication par tour pour niveau 1\r\n5\r\n");
  EXPECT_NE(o.find("niveau 1\r\n 1, 0, 0, 0, 0, 0, 0, 0, 0\r\nniveau 2\r\n 0, 0"),
            std::string::npos)
      << o;
}

TEST_F(Ouverture, PremierLancementQuitteSansRienEcrire) {
  Finstit& f = ouvrir_premier_lancement();
  f.Bnouveau2.click();
  f.Form_QueryUnload();
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_FALSE(existe("classes"));
  EXPECT_FALSE(existe("classe.001"));
}

}  // namespace
}  // namespace vimbalo::test
