// The game parameters: keys of the number fields, "Tous", "Temps illimité", the tables and the
// master password field.

#include <QKeyEvent>
#include <QLineEdit>

#include "banc_gestion.h"
#include "data/classe/options.h"

namespace vimbalo::test {
namespace {

class Parametres : public BancGestion {
 protected:
  Finstit& charger() {
    ecole();
    return ouvrir();
  }
};

struct CasTouches {
  const char* cas;
  // Each key: Qt key, text typed, X key code, modifiers.
  std::vector<std::tuple<int, std::string, unsigned, int>> touches;
  const char* attendu;
};

void PrintTo(const CasTouches& c, std::ostream* os) { *os << c.cas; }

class ToucheDuNombre : public Parametres, public ::testing::WithParamInterface<CasTouches> {};

TEST_P(ToucheDuNombre, SeulsLesChiffresRestent) {
  Finstit& f = charger();
  f.Option2.set_value(true);
  f.Tnbx.set_text("");
  for (const auto& [cle, texte, code, mod] : GetParam().touches)
    frappe(f.Tnbx, cle, texte, code, mod);
  EXPECT_EQ(f.Tnbx.text(), GetParam().attendu);
  EXPECT_EQ(d_.nbx_niveau[2], GetParam().attendu);
  EXPECT_EQ(d_.nbx_niveau[1], "5");
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ToucheDuNombre,
    ::testing::Values(
        CasTouches{
            "PaveNumerique",
            {{Qt::Key_1, "1", 0, Qt::KeypadModifier}, {Qt::Key_2, "2", 0, Qt::KeypadModifier}},
            "12"},
        CasTouches{"RangeeDuHautQwerty", {{Qt::Key_1, "1", 10, 0}, {Qt::Key_5, "5", 14, 0}}, "15"},
        // AZERTY: Shift+é gives 2; Shift's own release must not empty the field.
        CasTouches{"RangeeDuHautAzertyAvecMaj",
                   {{Qt::Key_Shift, "", 50, Qt::ShiftModifier},
                    {Qt::Key_2, "2", 11, Qt::ShiftModifier},
                    {Qt::Key_Shift, "", 50, 0}},
                   "2"},
        // Without Shift the same key types é: the field takes the digit all the same.
        CasTouches{"RangeeDuHautAzertySansMaj", {{Qt::Key_Eacute, "é", 11, 0}}, "2"},
        CasTouches{"LettreVide", {{Qt::Key_1, "1", 10, 0}, {Qt::Key_A, "a", 38, 0}}, ""},
        CasTouches{"MultiplicationDuPaveVide",
                   {{Qt::Key_4, "4", 0, Qt::KeypadModifier},
                    {Qt::Key_Asterisk, "*", 0, Qt::KeypadModifier}},
                   ""},
        CasTouches{"RetourArriereEtEntreeGardent",
                   {{Qt::Key_1, "1", 0, Qt::KeypadModifier},
                    {Qt::Key_2, "2", 0, Qt::KeypadModifier},
                    {Qt::Key_Backspace, "", 22, 0},
                    {Qt::Key_Return, "\r", 36, 0}},
                   "1"}),
    [](const auto& info) { return std::string(info.param.cas); });

TEST_F(Parametres, TousOuiPuisNon) {
  Finstit& f = charger();
  f.Option2.set_value(true);
  // No: every level as it was, level 2 shown again.
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Option5.set_value(true);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text,
            "Les valeurs attribuées pour les niveaux 1 à 4\nvont être supprimées.\n"
            "Voulez-vous continuer ?");
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::critical);
  EXPECT_EQ(fs_.messages.shown[0].default_answer, ui::Answer::no);
  EXPECT_TRUE(f.Option2.value());
  EXPECT_FALSE(f.Option5.value());
  EXPECT_EQ(d_.niveau_courant, 2);
  EXPECT_EQ(f.Tnbx.text(), "6");
  EXPECT_EQ(d_.nbx_niveau[4], "8");
  EXPECT_EQ(d_.choix_table[9][4], 1);

  // Yes: all levels take the number and time shown, and no table.
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Option5.set_value(true);
  EXPECT_EQ(d_.niveau_courant, 5);
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(d_.nbx_niveau[n], "6");
    EXPECT_EQ(d_.tps_niveau[n], "3");
    for (std::size_t t = 1; t <= 9; ++t) EXPECT_EQ(d_.choix_table[t][n], 0);
  }
  // Every edit now applies to the four levels.
  f.C3.set_value(1);
  pave(f.Tnbx, "9");
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(d_.choix_table[3][n], 1);
    EXPECT_EQ(d_.nbx_niveau[n], "69");
  }
}

TEST_F(Parametres, TempsIllimiteVautPourLesNiveauxChoisisEnsuite) {
  Finstit& f = charger();
  f.Option2.set_value(true);
  f.Ctps.set_value(1);
  EXPECT_EQ(d_.chronometre_ouinon, "non");
  EXPECT_EQ(d_.tps_niveau[2], Finstit::zero_nombre);
  EXPECT_EQ(f.Ttps.text(), "0");
  EXPECT_FALSE(f.Ttps.enabled());
  EXPECT_FALSE(f.Etps.enabled());
  EXPECT_EQ(d_.tps_niveau[3], "4");
  f.Option3.set_value(true);
  EXPECT_EQ(f.Ttps.text(), "0");
  EXPECT_EQ(d_.tps_niveau[3], Finstit::zero_nombre);
  EXPECT_EQ(d_.tps_niveau[4], "5");
  // Saved in the signed numeric form with its blank; read back as 0.
  f.Bretour.click();
  const std::string o = octets("options.001");
  EXPECT_NE(o.find("chronometre_ouinon (oui/non) :\r\nnon\r\n"), std::string::npos);
  EXPECT_NE(o.find("multiplication 2\r\n 0 \r\n"), std::string::npos) << o;

  // Unchecked: the clock again, the edited level at 0 until a time is typed.
  f.Ctps.set_value(0);
  EXPECT_EQ(d_.chronometre_ouinon, "oui");
  EXPECT_TRUE(f.Ttps.enabled());
  pave(f.Ttps, "7");
  EXPECT_EQ(d_.tps_niveau[3], "07");
}

TEST_F(Parametres, UneClasseSansChronoSOuvreSurTempsIllimite) {
  ecole();
  Options o = options_banc();
  o.chrono = "non";
  options(1, o);
  Finstit& f = ouvrir();
  EXPECT_TRUE(f.Ctps.value());
  EXPECT_EQ(f.Ttps.text(), "0");
  EXPECT_FALSE(f.Ttps.enabled());
  // Another class with the clock on shows it on.
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  EXPECT_FALSE(f.Ctps.value());
  EXPECT_TRUE(f.Ttps.enabled());
  EXPECT_EQ(d_.chronometre_ouinon, "oui");
  EXPECT_EQ(f.Ttps.text(), "2");
}

TEST_F(Parametres, ToutesEtLesTables) {
  Finstit& f = charger();
  f.Option3.set_value(true);
  EXPECT_TRUE(f.Ctoutes.value());  // level 3 asks all nine
  f.Ctoutes.set_value(0);
  for (std::size_t t = 1; t <= 9; ++t) EXPECT_EQ(d_.choix_table[t][3], t == 1 ? 1 : 0) << t;
  f.C7.set_value(1);
  EXPECT_EQ(d_.choix_table[7][3], 1);
  EXPECT_EQ(d_.choix_table[7][2], 0);
  f.Ctoutes.set_value(1);
  for (std::size_t t = 1; t <= 9; ++t) EXPECT_EQ(d_.choix_table[t][3], 1);
}

TEST_F(Parametres, MotDePasseMaitreMasqueEtEfface) {
  Finstit& f = charger();
  f.CmotdepasseM.set_value(1);
  EXPECT_TRUE(f.TmotdepasseM.visible());
  const auto* champ = qobject_cast<QLineEdit*>(f.TmotdepasseM.widget());
  ASSERT_NE(champ, nullptr);
  EXPECT_EQ(champ->echoMode(), QLineEdit::Password);
  f.TmotdepasseM.set_text("Hélène2");
  EXPECT_EQ(d_.mot_de_passe_maitre, "Hélène2");
  // Set here, it is not asked back: the class saved as it is left, then picked again.
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Lclasse.set_list_index(1);
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(0);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_TRUE(fs_.messages.password_prompts.empty());
  EXPECT_EQ(f.TmotdepasseM.text(), "Hélène2");
  f.Bretour.click();
  EXPECT_NE(octets("options.001").find("Mot de passe maitre :\r\nHélène2\r\n"), std::string::npos);
  f.CmotdepasseM.set_value(0);
  EXPECT_FALSE(f.TmotdepasseM.visible());
  EXPECT_EQ(f.TmotdepasseM.text(), "");
  EXPECT_EQ(d_.mot_de_passe_maitre, "");
}

struct CasMotDePasse {
  const char* cas;
  const char* texte;
};

class MotDePasseRefuse : public Parametres, public ::testing::WithParamInterface<CasMotDePasse> {};

TEST_P(MotDePasseRefuse, LeChampGardeLAncienMotDePasse) {
  Finstit& f = charger();
  f.CmotdepasseM.set_value(1);
  f.TmotdepasseM.set_text("abc");
  messages();
  f.TmotdepasseM.set_text(GetParam().texte);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(fs_.messages.shown.size(), 0u);
  EXPECT_EQ(d_.mot_de_passe_maitre, "abc");
  EXPECT_EQ(f.TmotdepasseM.text(), "abc");
}

INSTANTIATE_TEST_SUITE_P(Refus, MotDePasseRefuse,
                         ::testing::Values(CasMotDePasse{"Virgule", "ab,c"},
                                           CasMotDePasse{"Tabulation", "ab\tc"},
                                           CasMotDePasse{"SautDeLigne", "ab\nc"},
                                           CasMotDePasse{"HorsDuCodage", "abc€ŁŁ"}),
                         [](const auto& info) { return std::string(info.param.cas); });

}  // namespace
}  // namespace vimbalo::test
