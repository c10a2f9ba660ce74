// Leaving the screen while a level that has pupils has no table ticked: the teacher is told
// which levels, and may go back to set them.

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class DepartSansTables : public BancGestion {
 protected:
  // Levels 3 and 4 have pupils and no table; level 2 has no table and no pupil.
  Finstit& ouvrir_classe() {
    classes({"CP"});
    roster(1, {"Paul,,1,0,0,0,0,0,0", "Léa,,3,0,0,0,0,0,0", "Zoé,,4,0,0,0,0,0,0"});
    Options o = options_banc();
    o.tables = {std::vector<int>{}, {1, 2}, {}, {}, {}};
    options(1, o);
    Finstit& f = ouvrir();
    montrer();
    return f;
  }
  static constexpr const char* question =
      "Aucune table n'est cochée pour les niveaux 3 et 4, qui ont des élèves :\n"
      "ils ne pourront pas jouer.\n\n"
      "Voulez-vous revenir aux paramètres de jeu\npour choisir leurs tables ?";
};

TEST_F(DepartSansTables, OuiRevientAuPremierNiveauATableVide) {
  Finstit& f = ouvrir_classe();
  const std::string avant = octets("options.001");
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Bretour);
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_EQ(nav_.retour, 0);
  EXPECT_TRUE(f.Option3.value());
  EXPECT_EQ(octets("options.001"), avant) << "nothing written";
  // Table 7 ticked for level 3: only level 4 is left to say.
  clic(f.C7);
  fs_.messages.answers.push_back(ui::Answer::no);
  clic(f.Bretour);
  EXPECT_EQ(messages(),
            std::vector<std::string>{
                "Aucune table n'est cochée pour le niveau 4, qui a des élèves :\n"
                "ils ne pourront pas jouer.\n\n"
                "Voulez-vous revenir aux paramètres de jeu\npour choisir leurs tables ?"});
  EXPECT_EQ(nav_.retour, 1);
}

TEST_F(DepartSansTables, NonLaisseQuitterAvecLesReglagesTelsQuels) {
  Finstit& f = ouvrir_classe();
  fs_.messages.answers.push_back(ui::Answer::yes);  // quit the program
  fs_.messages.answers.push_back(ui::Answer::no);   // do not go back
  clic(f.Bfin);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1], question);
  EXPECT_EQ(nav_.quitte, 1);
}

TEST_F(DepartSansTables, ToutesLesTablesReglees_RienNEstDemande) {
  ecole();
  Finstit& f = ouvrir();
  montrer();
  clic(f.Bretour);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(nav_.retour, 1);
}

}  // namespace
}  // namespace vimbalo::test
