#include "results/faits_classe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vimbalo::test {
namespace {

// One pupil of the roster, and what his line of the fact file holds.
struct EleveCarte {
  std::string prenom;
  std::string niveau;
  bool ligne_de_faits = true;
  // Each attempt as (factor, table, tenths of a second; 0 for a wrong answer), oldest first.
  std::vector<std::array<int, 3>> essais;
};

// One multiplication's counts over the class.
struct CompteAttendu {
  int facteur, table;
  int concernes, posees, sues, pas_sues;
};

struct LigneAttendue {
  int eleve, sues, posees, allumees;
};

struct CasCarte {
  const char* nom;
  std::vector<EleveCarte> eleves;
  std::vector<std::vector<int>> tables;  // the tables asked at levels 1 to 4
  std::vector<LigneAttendue> lignes;
  std::vector<CompteAttendu> comptes;
  std::vector<int> tables_allumees;
  std::vector<int> tables_eteintes;
  std::vector<std::size_t> moins_sues;
  std::string texte_moins;
  std::string bulle_2_7;  // the help of the square 2 x 7, when it is lit and asked
};

void PrintTo(const CasCarte& c, std::ostream* os) { *os << c.nom; }

class FiguresCarte : public ::testing::TestWithParam<CasCarte> {};

TEST_P(FiguresCarte, ComptesClassementEtTextes) {
  const CasCarte& c = GetParam();
  Donnees d;
  FichierFaits f;
  d.nb_eleves = static_cast<int>(c.eleves.size());
  for (std::size_t i = 0; i < c.eleves.size(); ++i) {
    const EleveCarte& e = c.eleves[i];
    d.prenom[i + 1] = e.prenom;
    d.niveau_eleve[i + 1] = e.niveau;
    if (!e.ligne_de_faits) continue;
    FaitsEleve ligne;
    ligne.prenom = e.prenom;
    for (const auto& [a, b, dixiemes] : e.essais)
      ligne.fait(a, b).ajouter({dixiemes > 0 ? IssueEssai::juste : IssueEssai::faux, dixiemes},
                               20270103);
    f.lignes.push_back({{}, std::move(ligne)});
  }
  for (std::size_t l = 0; l < c.tables.size(); ++l)
    for (const int t : c.tables[l]) d.tables_niveau[l + 1][static_cast<std::size_t>(t)] = t;

  const FiguresFaitsClasse figures = figures_faits_classe(d, f);

  ASSERT_EQ(figures.lignes.size(), c.lignes.size());
  for (std::size_t k = 0; k < c.lignes.size(); ++k) {
    SCOPED_TRACE("row " + std::to_string(k + 1));
    EXPECT_EQ(figures.lignes[k].eleve, c.lignes[k].eleve);
    EXPECT_EQ(figures.lignes[k].bilan.sues, c.lignes[k].sues);
    EXPECT_EQ(figures.lignes[k].bilan.posees, c.lignes[k].posees);
    EXPECT_EQ(figures.lignes[k].bilan.allumees, c.lignes[k].allumees);
  }
  for (const CompteAttendu& a : c.comptes) {
    SCOPED_TRACE(std::to_string(a.facteur) + " x " + std::to_string(a.table));
    const std::size_t j = FaitsEleve::indice_fait(a.facteur, a.table);
    EXPECT_EQ(figures.concernes[j], a.concernes);
    EXPECT_EQ(figures.posees[j], a.posees);
    EXPECT_EQ(figures.sues[j], a.sues);
    EXPECT_EQ(figures.pas_sues[j], a.pas_sues);
  }
  for (const int t : c.tables_allumees) EXPECT_TRUE(figures.table_allumee(t)) << t;
  for (const int t : c.tables_eteintes) EXPECT_FALSE(figures.table_allumee(t)) << t;
  EXPECT_EQ(figures.moins_sues, c.moins_sues);
  EXPECT_EQ(texte_moins_sues(figures), c.texte_moins);
  if (!c.bulle_2_7.empty()) {
    EXPECT_EQ(texte_case_classe(figures, FaitsEleve::indice_fait(2, 7)), c.bulle_2_7);
  }
}

const std::string entete = "Les cinq multiplications les moins sues\u00a0:";
const std::string aucune =
    entete + "\r\naucune multiplication n'a encore été posée à assez d'élèves.";

// Indices as the fact file's: (table - 1) * 9 + (factor - 1).
constexpr std::size_t j(int a, int b) { return static_cast<std::size_t>((b - 1) * 9 + (a - 1)); }

INSTANTIATE_TEST_SUITE_P(
    Carte, FiguresCarte,
    ::testing::Values(
        CasCarte{.nom = "ClasseVide",
                 .eleves = {},
                 .tables = {{2}},
                 .lignes = {},
                 .comptes = {{3, 2, 0, 0, 0, 0}},
                 .tables_allumees = {},
                 .tables_eteintes = {1, 2, 9},
                 .moins_sues = {},
                 .texte_moins = aucune,
                 .bulle_2_7 = ""},
        // A pupil with no line yet is asked his level's tables all the same: they light up,
        // never asked.
        CasCarte{.nom = "SansLigneDeFaits",
                 .eleves = {{"Léa", "1", false, {}}},
                 .tables = {{2, 3}},
                 .lignes = {{1, 0, 0, 18}},
                 .comptes = {{4, 2, 1, 0, 0, 0}, {4, 3, 1, 0, 0, 0}, {4, 5, 0, 0, 0, 0}},
                 .tables_allumees = {2, 3},
                 .tables_eteintes = {1, 4, 5, 9},
                 .moins_sues = {},
                 .texte_moins = aucune,
                 .bulle_2_7 = ""},
        // Rows by level, then in the roster's order; a level outside 1 to 4 has no row and
        // counts nowhere, even with a line of facts.
        CasCarte{.nom = "ParNiveauPuisDansLaListe",
                 .eleves = {{"Zoé", "2", true, {{4, 5, 10}}},
                            {"Léa", "1", true, {{3, 2, 10}}},
                            {"Tom", "", true, {{3, 2, 0}}},
                            {"Ali", "1", false, {}},
                            {"Noé", "7", true, {{4, 5, 0}}}},
                 .tables = {{2}, {5}},
                 .lignes = {{2, 0, 1, 9}, {4, 0, 0, 9}, {1, 0, 1, 9}},
                 .comptes = {{3, 2, 2, 1, 0, 0}, {4, 5, 1, 1, 0, 0}, {3, 5, 1, 0, 0, 0}},
                 .tables_allumees = {2, 5},
                 .tables_eteintes = {3, 7},
                 // Three rows: a multiplication asked to one pupil is enough.
                 .moins_sues = {j(3, 2), j(4, 5)},
                 .texte_moins = entete + "\r\n3 × 2\u00a0: sue par 0 élève sur 1 interrogé" +
                                "\r\n4 × 5\u00a0: sue par 0 élève sur 1 interrogé",
                 .bulle_2_7 = ""},
        // Known (three quick right answers), not known (the last one wrong), right but slow
        // (asked, neither known nor not known); the least known first, then the one more pupils
        // do not know.
        CasCarte{
            .nom = "EtatsDesFaits",
            .eleves = {{"Léa",
                        "1",
                        true,
                        {{8, 7, 10}, {8, 7, 12}, {8, 7, 9}, {2, 7, 10}, {2, 7, 0}, {3, 7, 45}}},
                       {"Ali", "1", true, {{8, 7, 0}}}},
            .tables = {{7}},
            .lignes = {{1, 1, 3, 9}, {2, 0, 1, 9}},
            .comptes =
                {{8, 7, 2, 2, 1, 1}, {2, 7, 2, 1, 0, 1}, {3, 7, 2, 1, 0, 0}, {5, 7, 2, 0, 0, 0}},
            .tables_allumees = {7},
            .tables_eteintes = {1, 8},
            .moins_sues = {j(2, 7), j(3, 7), j(8, 7)},
            .texte_moins = entete + "\r\n2 × 7\u00a0: sue par 0 élève sur 1 interrogé" +
                           "\r\n3 × 7\u00a0: sue par 0 élève sur 1 interrogé" +
                           "\r\n8 × 7\u00a0: sue par 1 élève sur 2 interrogés",
            .bulle_2_7 = "sue par 0 élève sur 1"},
        // A class of eight: a multiplication is ranked once two pupils, a quarter, were asked
        // it; the two who know 2 x 7 make it "élèves".
        CasCarte{.nom = "UnQuartDeLaClasse",
                 .eleves = {{"A", "3", true, {{9, 9, 0}}},
                            {"B", "3", true, {{2, 7, 10}, {2, 7, 10}, {2, 7, 10}}},
                            {"C", "3", true, {{2, 7, 10}, {2, 7, 10}, {2, 7, 10}}},
                            {"D", "3", false, {}},
                            {"E", "3", false, {}},
                            {"F", "3", false, {}},
                            {"G", "3", false, {}},
                            {"H", "3", false, {}}},
                 .tables = {{}, {}, {7, 9}},
                 .lignes = {{1, 0, 1, 18},
                            {2, 1, 1, 18},
                            {3, 1, 1, 18},
                            {4, 0, 0, 18},
                            {5, 0, 0, 18},
                            {6, 0, 0, 18},
                            {7, 0, 0, 18},
                            {8, 0, 0, 18}},
                 .comptes = {{9, 9, 8, 1, 0, 1}, {2, 7, 8, 2, 2, 0}},
                 .tables_allumees = {7, 9},
                 .tables_eteintes = {8},
                 .moins_sues = {j(2, 7)},
                 .texte_moins = entete + "\r\n2 × 7\u00a0: sue par 2 élèves sur 2 interrogés",
                 .bulle_2_7 = "sue par 2 élèves sur 2"}),
    [](const ::testing::TestParamInfo<CasCarte>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo::test
