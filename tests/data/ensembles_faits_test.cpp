// The families of facts a level may ask, and their place in the fact file's first line.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/faits/ensembles_faits.h"

namespace vimbalo {
namespace {

// "a x b" for each multiplication, in the order given.
std::set<std::string> textes(const std::vector<Multiplication>& faits) {
  std::set<std::string> t;
  for (const Multiplication& m : faits) t.insert(std::to_string(m.a) + "x" + std::to_string(m.b));
  return t;
}

// Every a x b (1 to 9) with a factor among `tables`, both orders.
std::set<std::string> avec_un_facteur(std::initializer_list<int> tables) {
  std::set<std::string> t;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      if (std::count(tables.begin(), tables.end(), a) ||
          std::count(tables.begin(), tables.end(), b))
        t.insert(std::to_string(a) + "x" + std::to_string(b));
  return t;
}

struct CasEnsemble {
  EnsembleFaits ensemble;
  const char* libelle;
  const char* code;
  std::set<std::string> faits;
};

TEST(EnsemblesFaits, ChaqueFamilleDemandeSesFaitsDansLesDeuxSens) {
  std::set<std::string> toutes;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b) toutes.insert(std::to_string(a) + "x" + std::to_string(b));
  const std::vector<CasEnsemble> cas{
      {EnsembleFaits::faciles, "Faciles : × 1, × 2, × 5", "faciles", avec_un_facteur({1, 2, 5})},
      {EnsembleFaits::carres,
       "Les carrés",
       "carres",
       {"1x1", "2x2", "3x3", "4x4", "5x5", "6x6", "7x7", "8x8", "9x9"}},
      {EnsembleFaits::doubles, "Les doubles : × 2, × 4, × 8", "doubles",
       avec_un_facteur({2, 4, 8})},
      {EnsembleFaits::trois_et_neuf, "× 3 et × 9", "trois_neuf", avec_un_facteur({3, 9})},
      {EnsembleFaits::difficiles,
       "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8",
       "difficiles",
       {"6x7", "7x6", "6x8", "8x6", "7x8", "8x7"}},
      {EnsembleFaits::toutes, "Toutes", "toutes", toutes},
  };
  const std::array<int, 10> table_sept{0, 0, 0, 0, 0, 0, 0, 7, 0, 0};
  for (const CasEnsemble& c : cas) {
    SCOPED_TRACE(c.libelle);
    EXPECT_EQ(libelle_ensemble(c.ensemble), c.libelle);
    EXPECT_EQ(code_ensemble(c.ensemble), c.code);
    EXPECT_EQ(ensemble_de_code(c.code), c.ensemble);
    // The ticked tables do not count for a family.
    const auto faits = faits_demandes(c.ensemble, table_sept);
    EXPECT_EQ(textes(faits), c.faits);
    EXPECT_EQ(faits.size(), c.faits.size()) << "each fact once";
  }
  EXPECT_EQ(avec_un_facteur({1, 2, 5}).size(), 45u);
  EXPECT_EQ(avec_un_facteur({3, 9}).size(), 32u);

  // Tables cochées: today's draw, the ticked tables as second factor only.
  EXPECT_EQ(libelle_ensemble(EnsembleFaits::tables_cochees), "Tables cochées");
  EXPECT_EQ(textes(faits_demandes(EnsembleFaits::tables_cochees, table_sept)),
            (std::set<std::string>{"1x7", "2x7", "3x7", "4x7", "5x7", "6x7", "7x7", "8x7", "9x7"}));
  EXPECT_TRUE(faits_demandes(EnsembleFaits::tables_cochees, {}).empty());
  EXPECT_EQ(ensemble_de_code("sept"), std::nullopt);
  EXPECT_EQ(ensemble_de_nombre(99), EnsembleFaits::tables_cochees);
}

TEST(EnsemblesFaits, GardesDansLaPremiereLigneDuFichierDesFaits) {
  LectureFaits lu =
      faits_de_lignes({"Vimbalo faits 1,seuil=4,couleur=bleu", "Paul,2x3=1/1/8/2026-12-20"});
  ASSERT_TRUE(lu.ecrivable());
  EXPECT_EQ(ensembles_de_l_entete(lu.fichier), (std::array<int, 6>{}));

  std::array<int, 6> choix{};
  choix[2] = static_cast<int>(EnsembleFaits::difficiles);
  choix[4] = static_cast<int>(EnsembleFaits::carres);
  EXPECT_TRUE(ensembles_choisis(choix));
  fixer_ensembles(lu.fichier, choix);
  EXPECT_EQ(lignes_faits(lu.fichier),
            (std::vector<std::string>{
                "Vimbalo faits 1,seuil=4,couleur=bleu,ensembles=cochees/difficiles/cochees/carres",
                "Paul,2x3=1/1/8/2026-12-20"}));

  // Read back as written; the levels the teacher did not change keep their words, even one
  // this version does not know, which reads as the ticked tables.
  LectureFaits relu =
      faits_de_lignes({"Vimbalo faits 1,ensembles=x11/difficiles/cochees/carres,seuil=4"});
  const auto e = ensembles_de_l_entete(relu.fichier);
  EXPECT_EQ(e[1], 0);
  EXPECT_EQ(e[2], static_cast<int>(EnsembleFaits::difficiles));
  EXPECT_EQ(e[4], static_cast<int>(EnsembleFaits::carres));
  auto change = e;
  change[3] = static_cast<int>(EnsembleFaits::toutes);
  fixer_ensembles(relu.fichier, change);
  EXPECT_EQ(lignes_faits(relu.fichier).front(),
            "Vimbalo faits 1,seuil=4,ensembles=x11/difficiles/toutes/carres");

  // Every level back to its ticked tables: no field left.
  fixer_ensembles(lu.fichier, {});
  EXPECT_EQ(lignes_faits(lu.fichier).front(), "Vimbalo faits 1,seuil=4,couleur=bleu");
  EXPECT_FALSE(ensembles_choisis({}));

  // A garbled field reads as the ticked tables.
  EXPECT_EQ(ensembles_de_l_entete(faits_de_lignes({"Vimbalo faits 1,ensembles="}).fichier),
            (std::array<int, 6>{}));
}

}  // namespace
}  // namespace vimbalo
