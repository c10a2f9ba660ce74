// The teacher's gestures on the real widgets: names typed then left by Valider, Tab or Enter,
// choices in the open lists, the pupils' passwords, and what the screen says as it is left.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class Saisie : public BancGestion {
 protected:
  // Léa and Paul, as a teacher found them: Paul has played.
  void classe_lea_paul() {
    classes({"CM1", "CE2", "Hugo et Cie"});
    roster(1, {"Léa,,1,0,0,0,0,0,0", "Paul,,2,3,1,80,12,7,20"});
    roster(2, {"Hugo,,1,0,0,0,0,0,0", "Inès,,3,0,0,0,0,0,0"});
    roster(3, {"Tom,,1,0,0,0,0,0,0"});
    for (int c = 1; c <= 3; ++c) options(c, options_banc());
  }
  Finstit& ouvrir_montre() {
    Finstit& f = ouvrir();
    montrer();
    return f;
  }
  static constexpr const char* doublon = "Ce prenom n'est pas unique.";
  static bool commence(const std::string& texte, const std::string& debut) {
    return texte.rfind(debut, 0) == 0;
  }
};

// How the name typed is left: the click on "Valider" itself, Tab then "Valider", Enter (the
// default button).
enum class Sortie { clic_valider, tab_puis_valider, entree };

const char* nom_sortie(Sortie s) {
  switch (s) {
    case Sortie::clic_valider:
      return "ClicValider";
    case Sortie::tab_puis_valider:
      return "TabPuisValider";
    case Sortie::entree:
      return "Entree";
  }
  return "";
}

void PrintTo(Sortie s, std::ostream* os) { *os << nom_sortie(s); }

class PrenomTape : public Saisie, public ::testing::WithParamInterface<Sortie> {
 protected:
  void quitter_le_champ(Finstit& f) {
    switch (GetParam()) {
      case Sortie::clic_valider:
        clic(f.Bvalider);
        break;
      case Sortie::tab_puis_valider:
        touche(f.Lprenom, Qt::Key_Tab);
        clic(f.Bvalider);
        break;
      case Sortie::entree:
        touche(f.Lprenom, Qt::Key_Return);
        break;
    }
  }
};

TEST_P(PrenomTape, UnPrenomQuiExisteNeRenommePersonne) {
  classe_lea_paul();
  const std::string avant = octets("classe.001");
  Finstit& f = ouvrir_montre();
  clic(f.Bnouveau_eleve);
  saisie(f.Lprenom, "Paul");
  quitter_le_champ(f);
  auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(commence(m[0], doublon)) << m[0];
  EXPECT_EQ(d_.eleve_courant, 2) << "the new pupil stays the one shown";
  EXPECT_EQ(f.Enumero.caption(), "3");

  // The teacher types on: the new pupil gets the name, Paul keeps his own and his statistics.
  saisie(f.Lprenom, " B");
  quitter_le_champ(f);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  clic(f.Bretour);
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_EQ(octets("classe.001"), avant + "Paul B,,1,0,0,0,0,0,0\r\n");
}

TEST_P(PrenomTape, UnPrenomQuiExisteNeChangePasLeNiveauDeLAutre) {
  classe_lea_paul();
  Finstit& f = ouvrir_montre();
  clic(f.Bnouveau_eleve);
  saisie(f.Lprenom, "Paul");
  clic(f.Oniv4);
  quitter_le_champ(f);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(d_.niveau_eleve[2], "2");
  EXPECT_EQ(d_.prenom[3], "");
}

INSTANTIATE_TEST_SUITE_P(Sorties, PrenomTape,
                         ::testing::Values(Sortie::clic_valider, Sortie::tab_puis_valider,
                                           Sortie::entree),
                         [](const auto& info) { return std::string(nom_sortie(info.param)); });

TEST_F(Saisie, UnPrenomChoisiDansLaListeMontreCetEleve) {
  classe_lea_paul();
  Finstit& f = ouvrir_montre();
  choix_dans_liste(f.Lprenom, 1);
  EXPECT_EQ(d_.eleve_courant, 1);
  EXPECT_EQ(f.Enumero.caption(), "2");
  EXPECT_TRUE(f.Oniv2.value());
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(Saisie, UnNomDeClasseQuiExisteEstRefuseSansChangerDeClasse) {
  classe_lea_paul();
  Finstit& f = ouvrir_montre();
  for (const int qt_key : {Qt::Key_Tab, Qt::Key_Return}) {
    remplacement(f.Lclasse, "CE2");
    touche(f.Lclasse, qt_key);
    clic(f.Bvalider2);
    EXPECT_EQ(messages(), std::vector<std::string>{"Cette classe n'est pas unique."});
    EXPECT_EQ(d_.classe_courante, 1);
    EXPECT_EQ(d_.prenom[2], "Paul");
    EXPECT_EQ(d_.nom_classe[1], "CM1");
  }
}

TEST_F(Saisie, UneClasseValideeSousSonNomNeDemandeRienEtNeRechargeRien) {
  classe_lea_paul();
  Finstit& f = ouvrir_montre();
  clic(f.Oniv4);  // Léa, level 4, in memory only
  remplacement(f.Lclasse, "CM1");
  touche(f.Lclasse, Qt::Key_Tab);
  clic(f.Bvalider2);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.niveau_eleve[1], "4") << "the class was not read again";
}

struct CasRenommage {
  const char* cas;
  ui::Answer reponse;
  bool enregistre;
};

void PrintTo(const CasRenommage& c, std::ostream* os) { *os << c.cas; }

class RenommagePuisChoix : public Saisie, public ::testing::WithParamInterface<CasRenommage> {};

TEST_P(RenommagePuisChoix, LePremierChoixChangeDeClasse) {
  classe_lea_paul();
  const std::string classes_avant = octets("classes");
  const std::string roster_avant = octets("classe.001");
  Finstit& f = ouvrir_montre();
  clic(f.Oniv3);  // Léa, level 3
  remplacement(f.Lclasse, "CM1 bis");
  clic(f.Bvalider2);
  ASSERT_EQ(messages(), std::vector<std::string>{});
  fs_.messages.answers.push_back(GetParam().reponse);
  choix_dans_liste(f.Lclasse, 1);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(commence(m[0], "Vous allez changer de classe.")) << m[0];
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_EQ(d_.prenom[1], "Hugo");
  EXPECT_EQ(f.Lclasse.text(), "CE2");
  if (GetParam().enregistre) {
    EXPECT_EQ(octets("classes"), "CM1 bis\r\nCE2\r\nHugo et Cie\r\n");
    EXPECT_EQ(octets("classe.001"), "zz\r\nLéa,,3,0,0,0,0,0,0\r\nPaul,,2,3,1,80,12,7,20\r\n");
  } else {
    EXPECT_EQ(octets("classes"), classes_avant);
    EXPECT_EQ(octets("classe.001"), roster_avant);
  }
  // And back: the second choice works as the first.
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 0);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(d_.prenom[1], "Léa");
}

INSTANTIATE_TEST_SUITE_P(Reponses, RenommagePuisChoix,
                         ::testing::Values(CasRenommage{"Oui", ui::Answer::yes, true},
                                           CasRenommage{"Non", ui::Answer::no, false},
                                           CasRenommage{"Annuler", ui::Answer::cancel, false}),
                         [](const auto& info) { return std::string(info.param.cas); });

TEST_F(Saisie, LesFlechesOuvrentLaListeSansChangerDEleve) {
  classe_lea_paul();
  Finstit& f = ouvrir_montre();
  touche(f.Lprenom, Qt::Key_Down);
  auto* combo = qobject_cast<QComboBox*>(f.Lprenom.widget());
  EXPECT_TRUE(combo->view()->isVisible());
  EXPECT_EQ(d_.eleve_courant, 0);
  // Down and Enter in the open list choose Paul.
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_EQ(d_.eleve_courant, 1);
  EXPECT_EQ(f.Enumero.caption(), "2");
}

// A pupil added and never validated is not written, whichever way the screen is left.
struct CasDepart {
  const char* cas;
  void (*partir)(Finstit&, BancGestion&);
};

void PrintTo(const CasDepart& c, std::ostream* os) { *os << c.cas; }

class EleveNonValide : public Saisie, public ::testing::WithParamInterface<CasDepart> {};

TEST_P(EleveNonValide, NEstPasEnregistre) {
  classe_lea_paul();
  const std::string avant = octets("classe.001");
  Finstit& f = ouvrir_montre();
  clic(f.Bnouveau_eleve);
  EXPECT_EQ(d_.nb_eleves, 3);
  GetParam().partir(f, *this);
  EXPECT_EQ(octets("classe.001"), avant);
}

INSTANTIATE_TEST_SUITE_P(
    Departs, EleveNonValide,
    ::testing::Values(CasDepart{"RetourAuJeu", [](Finstit& f, BancGestion&) { f.Bretour.click(); }},
                      CasDepart{"Quitter", [](Finstit& f, BancGestion&) { f.Bfin.click(); }},
                      CasDepart{"ResultatsEleves",
                                [](Finstit& f, BancGestion&) {
                                  f.Bstat.click();
                                  // The screen stays beneath the statistics, its list without the
                                  // empty slot.
                                  EXPECT_EQ(f.Lprenom.list_count(), 2);
                                  EXPECT_TRUE(f.Bnouveau_eleve.enabled());
                                }},
                      CasDepart{
                          "ChangementDeClasse",
                          [](Finstit& f, BancGestion& b) { b.choix_dans_liste(f.Lclasse, 1); }}),
    [](const auto& info) { return std::string(info.param.cas); });

}  // namespace
}  // namespace vimbalo::test
