// «Temps de réflexion» of a pupil: chosen on the screen by mouse or keyboard, written with his
// line of the fact file at the save, and shown again from it.

#include <QTest>

#include <fstream>

#include "banc_gestion.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/fichiers/machine.h"

namespace vimbalo::test {
namespace {

class Reflexion : public BancGestion {
 protected:
  Finstit& ouvrir_montre() {
    Finstit& f = ouvrir();
    montrer();
    return f;
  }
  // The option shown for the current pupil: 1 normal, 2 × 1,5, 3 × 2; 0 none.
  static int choix(const Finstit& f) {
    for (int k = 1; k <= 3; ++k)
      if (f.Oreflexion[static_cast<std::size_t>(k)]->value()) return k;
    return 0;
  }
};

TEST_F(Reflexion, ChoisiALaSourisEtAuClavierEnregistreEtRelu) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=4", "Paul,2x2=1/1/8/2026-12-20",
                       "Léa,autre=x,7x8=1/0/F/2026-12-24", "Horsliste,reflexion=2"});
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(f.Ereflexion.caption(), "Temps de réflexion");
  EXPECT_EQ(f.Oreflexion1.caption(), "normal");
  EXPECT_EQ(f.Oreflexion2.caption(), "× 1,5");
  EXPECT_EQ(f.Oreflexion3.caption(), "× 2");
  ASSERT_EQ(d_.eleve_courant, 0);  // Paul
  EXPECT_EQ(choix(f), 1);
  clic(f.Oreflexion3);
  EXPECT_EQ(choix(f), 3);
  EXPECT_TRUE(f.Oniv1.value()) << "the level keeps its option: the two groups are apart";

  // Léa, by the keyboard: the option focused, then Space.
  choix_dans_liste(f.Lprenom, 1);
  EXPECT_EQ(choix(f), 1);
  f.Oreflexion2.set_focus();
  touche(f.Oreflexion2, Qt::Key_Space);
  EXPECT_EQ(choix(f), 2);
  choix_dans_liste(f.Lprenom, 0);
  EXPECT_EQ(choix(f), 3) << "Paul's own";

  clic(f.Bretour);
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=4\r\nPaul,reflexion=2,2x2=1/1/8/2026-12-20\r\n"
            "Léa,autre=x,reflexion=1.5,7x8=1/0/F/2026-12-24\r\nHorsliste,reflexion=2\r\n");
  EXPECT_NE(octets("classe.001").find("Paul,,1,2,0,50,30,0,0\r\n"), std::string::npos)
      << "the roster keeps its nine fields";

  // Read back by a new visit; Paul back to normal.
  Finstit& g = ouvrir_montre();
  EXPECT_EQ(choix(g), 3);
  choix_dans_liste(g.Lprenom, 1);
  EXPECT_EQ(choix(g), 2);
  choix_dans_liste(g.Lprenom, 0);
  clic(g.Oreflexion1);
  clic(g.Bretour);
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=4\r\nPaul,reflexion=1,2x2=1/1/8/2026-12-20\r\n"
            "Léa,autre=x,reflexion=1.5,7x8=1/0/F/2026-12-24\r\nHorsliste,reflexion=2\r\n");
}

TEST_F(Reflexion, SansFichierDesFaitsIlEnCreeUnSeulementPourUnTempsChoisi) {
  ecole();
  Finstit& f = ouvrir_montre();
  clic(f.Oreflexion1);  // normal, as he already was
  clic(f.Bretour);
  EXPECT_FALSE(existe("faits.001"));
  Finstit& g = ouvrir_montre();
  choix_dans_liste(g.Lprenom, 1);
  clic(g.Oreflexion2);
  clic(g.Bretour);
  EXPECT_EQ(octets("faits.001"), "Vimbalo faits 1,seuil=3\r\nLéa,reflexion=1.5\r\n");
}

TEST_F(Reflexion, UnEleveRenommeOuDeplaceGardeLeSien) {
  ecole();
  ecrire("faits.001",
         {"Vimbalo faits 1,seuil=3", "Paul,reflexion=2", "Léa,reflexion=1.5,7x8=1/0/F/2026-12-24"});
  Finstit& f = ouvrir_montre();
  // Léa renamed Lena; then Paul deleted, Lena moves up to the first place.
  choix_dans_liste(f.Lprenom, 1);
  remplacement(f.Lprenom, "Lena");
  clic(f.Bvalider);
  choix_dans_liste(f.Lprenom, 0);
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Bsupprimer);
  ASSERT_EQ(d_.nb_eleves, 1);
  EXPECT_EQ(d_.prenom[1], "Lena");
  EXPECT_EQ(choix(f), 2);
  // A new pupil starts at the normal time, and may be given more at once.
  clic(f.Bnouveau_eleve);
  EXPECT_EQ(choix(f), 1);
  saisie(f.Lprenom, "Yanis");
  clic(f.Oreflexion3);
  clic(f.Bvalider);
  clic(f.Bretour);
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=3\r\nLena,reflexion=1.5,7x8=1/0/F/2026-12-24\r\n"
            "Yanis,reflexion=2\r\n");
  Finstit& g = ouvrir_montre();
  EXPECT_EQ(choix(g), 2);
}

TEST_F(Reflexion, UneClasseEnLectureSeuleNeLeChangePas) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3", "Paul,reflexion=2"});
  std::ofstream(dossier_ / nom_verrou_edition(1))
      << "hote=salle-info-3\npid=4242\nheure=" << heure_murale()
      << "\ncle=salle-info-3/une-autre-machine\njeton=0123456789abcdef\n";
  Finstit& f = ouvrir_montre();
  ASSERT_TRUE(f.lecture_seule());
  EXPECT_EQ(choix(f), 3) << "shown all the same";
  for (const ui::OptionButton* o : {&f.Oreflexion1, &f.Oreflexion2, &f.Oreflexion3})
    EXPECT_FALSE(o->enabled() || o->widget()->isEnabled()) << o->name();
  clic(f.Oreflexion1);
  EXPECT_EQ(choix(f), 3);
}

}  // namespace
}  // namespace vimbalo::test
