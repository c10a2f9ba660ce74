// A level that asks a family of facts: every multiplication of a turn is one of its facts, in
// either order, whatever its ticked tables.

#include <set>

#include "banc_ecran.h"
#include "data/faits/faits.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Ensembles : public BancEcran {};

TEST_F(Ensembles, LesTroisDifficilesSeulementSurUnTourEntier) {
  classes({"CM1"});
  Options o;
  o.nbx = {"", "60", "5", "5", "5"};
  o.tables[1] = {1};  // the ticked tables do not count for a family
  options(1, o);
  roster(1, {"Paul,,1,0,0,0,0,0,0"});
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3,ensembles=difficiles/cochees/cochees/cochees"});
  ouvrir();
  jusqu_au_pret(1, true);
  // A fixed source spread over [0, 1).
  for (int k = 0; k < 200; ++k) fs_.random.values.push_back((k * 37 % 100) / 100.0);
  touche(ui::vk::enter);
  std::set<std::string> vues;
  for (int q = 0; q < 60; ++q) {
    const std::string op = f_->Eoperation.caption();  // « 6 X 8»
    ASSERT_EQ(op.size(), 6u) << op;
    const int a = op[1] - '0';
    const int b = op[5] - '0';
    vues.insert(std::to_string(a) + "x" + std::to_string(b));
    repond(a * b);
  }
  EXPECT_EQ(vues, (std::set<std::string>{"6x7", "7x6", "6x8", "8x6", "7x8", "8x7"}));
  EXPECT_EQ(d_.etape, 5) << "sixty answers end the turn";
  EXPECT_EQ(d_.nb_bonnes_reponses, 60);
  // The answers go into the fact file as in every turn, its first line kept.
  const LectureFaits lu = lecture_faits(1);
  ASSERT_NE(lu.fichier.eleve("Paul"), nullptr);
  EXPECT_GT(
      lu.fichier.eleve("Paul")->fait(6, 8).posees + lu.fichier.eleve("Paul")->fait(8, 6).posees, 0);
  EXPECT_EQ(lu.fichier.eleve("Paul")->fait(1, 1).posees, 0);
  EXPECT_EQ(lignes_faits(lu.fichier).front(),
            "Vimbalo faits 1,seuil=3,ensembles=difficiles/cochees/cochees/cochees");
}

TEST_F(Ensembles, UnNiveauSansTableCocheeJoueSaFamille) {
  classes({"CM1"});
  Options o;
  o.tables[2] = {};
  options(1, o);
  roster(1, {"Paul,,2,0,0,0,0,0,0"});
  ecrire("faits.001", {"Vimbalo faits 1,ensembles=cochees/carres"});
  ouvrir();
  jusqu_au_pret(1, true);
  fs_.random.values = {0.5};
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 6) << "the turn starts";
  EXPECT_EQ(f_->Eoperation.caption(), " 5 X 5");
}

}  // namespace
}  // namespace vimbalo::test
