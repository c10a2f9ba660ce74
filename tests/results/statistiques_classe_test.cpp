#include "results/statistiques_classe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/eleves.h"

namespace vimbalo {
namespace {

// A pupil's level and statistics, in roster order: niveau, nb_parties_100, nb_parties_multi,
// moyenne_100, temps_100, moyenne_multi, temps_multi.
using Fiche = std::array<const char*, 7>;

Donnees classe(const std::vector<Fiche>& fiches) {
  Donnees d;
  d.nb_eleves = static_cast<int>(fiches.size());
  for (int i = 1; i <= d.nb_eleves; ++i) {
    test::Eleve eleve{"E" + std::to_string(i), ""};
    std::copy(fiches[i - 1].begin(), fiches[i - 1].end(), eleve.begin() + 2);
    test::poser_eleve(d, i, eleve);
  }
  return d;
}

statistiques_classe calcul(const Donnees& d) {
  statistiques_classe s;
  recherche_maxima(d, s);
  calcul_moyennes(d, s);
  return s;
}

TEST(StatistiquesClasse, ClasseSansEleve) {
  const auto s = calcul(classe({}));
  for (int m : {s.maxi_temps_100, s.maxi_moyenne_multi, s.maxi_temps_multi, s.maxi_parties_100,
                s.maxi_parties_multi})
    EXPECT_EQ(m, 1);
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(s.joueurs_100_niveau[l], 1);
    EXPECT_EQ(s.joueurs_multi_niveau[l], 1);
    for (int moyenne :
         {s.moyenne_100_niveau[l], s.temps_100_niveau[l], s.nb_parties_100_niveau[l],
          s.moyenne_multi_niveau[l], s.temps_multi_niveau[l], s.nb_parties_multi_niveau[l]})
      EXPECT_EQ(moyenne, 0) << l;
  }
  EXPECT_EQ(s.joueurs_100_classe, 1);
  EXPECT_EQ(s.joueurs_multi_classe, 1);
  for (int moyenne : {s.moyenne_100_classe, s.temps_100_classe, s.nb_parties_100_classe,
                      s.moyenne_multi_classe, s.temps_multi_classe, s.nb_parties_multi_classe})
    EXPECT_EQ(moyenne, 0);
}

// Level 1: four players of "Le 100 %", one of "Le Multi Maxi". Level 2: a pupil with turns but
// no recorded duration. Level 3: nobody. Level 4: a pupil who never played. And a pupil whose
// level is 7.
const std::vector<Fiche> ecole{
    {"1", "3", "0", "40", "50", "0", "0"},    {"1", "1", "2", "45", "44", "10", "70"},
    {" 1", "2", "0", "42", "40", "0", "0"},   {"1", "5", "0", "43", "40", "0", "0"},
    {"2", "2", "1", "60", "0", "7", "35"},    {"4", "0", "0", "0", "0", "0", "0"},
    {"7", "1", "3", "100", "20", "30", "90"},
};

TEST(StatistiquesClasse, MaximaDeLaClasse) {
  statistiques_classe s;
  recherche_maxima(classe(ecole), s);
  // The level-7 pupil has no row: his figures set no scale.
  EXPECT_EQ(s.maxi_temps_100, 50);
  EXPECT_EQ(s.maxi_moyenne_multi, 10);
  EXPECT_EQ(s.maxi_temps_multi, 70);
  EXPECT_EQ(s.maxi_parties_100, 5);
  EXPECT_EQ(s.maxi_parties_multi, 2);
}

TEST(StatistiquesClasse, MaximumNulDevientUn) {
  statistiques_classe s;
  recherche_maxima(classe({{"1", "2", "0", "80", "37", "0", "0"}}), s);
  EXPECT_EQ(s.maxi_temps_100, 37);
  EXPECT_EQ(s.maxi_parties_100, 2);
  EXPECT_EQ(s.maxi_moyenne_multi, 1);
  EXPECT_EQ(s.maxi_temps_multi, 1);
  EXPECT_EQ(s.maxi_parties_multi, 1);
}

TEST(StatistiquesClasse, MoyennesParNiveau) {
  const auto s = calcul(classe(ecole));
  // Level 1: 170 / 4 = 42.5 and 174 / 4 = 43.5 both go to the even neighbour.
  EXPECT_EQ(s.joueurs_100_niveau[1], 4);
  EXPECT_EQ(s.moyenne_100_niveau[1], 42);
  EXPECT_EQ(s.temps_100_niveau[1], 44);
  EXPECT_EQ(s.nb_parties_100_niveau[1], 3);  // 11 / 4
  EXPECT_EQ(s.joueurs_multi_niveau[1], 1);
  EXPECT_EQ(s.moyenne_multi_niveau[1], 10);
  EXPECT_EQ(s.temps_multi_niveau[1], 70);
  EXPECT_EQ(s.nb_parties_multi_niveau[1], 2);
  // Level 2: no duration, so no player of "Le 100 %", yet the average still enters the sum.
  EXPECT_EQ(s.joueurs_100_niveau[2], 1);
  EXPECT_EQ(s.moyenne_100_niveau[2], 60);
  EXPECT_EQ(s.temps_100_niveau[2], 0);
  EXPECT_EQ(s.nb_parties_100_niveau[2], 2);
  EXPECT_EQ(s.joueurs_multi_niveau[2], 1);
  EXPECT_EQ(s.moyenne_multi_niveau[2], 7);
  EXPECT_EQ(s.temps_multi_niveau[2], 35);
  // Levels 3 and 4: counts read 1, averages 0.
  for (int l : {3, 4}) {
    EXPECT_EQ(s.joueurs_100_niveau[l], 1) << l;
    EXPECT_EQ(s.joueurs_multi_niveau[l], 1) << l;
    EXPECT_EQ(s.moyenne_100_niveau[l], 0) << l;
    EXPECT_EQ(s.temps_multi_niveau[l], 0) << l;
    EXPECT_EQ(s.nb_parties_multi_niveau[l], 0) << l;
  }
}

TEST(StatistiquesClasse, MoyennesDeLaClasse) {
  const auto s = calcul(classe(ecole));
  // The level-7 pupil counts neither among the players nor in the sums.
  EXPECT_EQ(s.joueurs_100_classe, 4);
  EXPECT_EQ(s.joueurs_multi_classe, 2);
  EXPECT_EQ(s.moyenne_100_classe, 58);      // 230 / 4
  EXPECT_EQ(s.temps_100_classe, 44);        // 174 / 4
  EXPECT_EQ(s.nb_parties_100_classe, 3);    // 13 / 4
  EXPECT_EQ(s.moyenne_multi_classe, 8);     // 17 / 2
  EXPECT_EQ(s.temps_multi_classe, 52);      // 105 / 2
  EXPECT_EQ(s.nb_parties_multi_classe, 2);  // 3 / 2
  EXPECT_EQ(s.eleves_hors_niveaux, 1);
}

// Counted in the sums but not among the players, a pupil of level 5 would lift the class line
// above every level's: 50 % and 70 % at level 1 and 100 % at level 5 gave 110 %.
TEST(StatistiquesClasse, UnEleveHorsDesNiveauxNeCompteNullePart) {
  const auto s = calcul(classe({{"1", "1", "1", "50", "30", "4", "20"},
                                {"1", "1", "1", "70", "40", "6", "30"},
                                {"5", "9", "9", "100", "90", "20", "60"},
                                {"0", "1", "0", "80", "20", "0", "0"},
                                {"", "1", "0", "80", "20", "0", "0"}}));
  EXPECT_EQ(s.moyenne_100_niveau[1], 60);
  EXPECT_EQ(s.moyenne_100_classe, 60);
  EXPECT_EQ(s.temps_100_classe, 35);
  EXPECT_EQ(s.moyenne_multi_classe, 5);
  EXPECT_EQ(s.nb_parties_100_classe, 1);
  EXPECT_EQ(s.maxi_moyenne_multi, 6);
  EXPECT_EQ(s.maxi_temps_100, 40);
  EXPECT_EQ(s.eleves_hors_niveaux, 3);
}

TEST(StatistiquesClasse, PersonneNAJoueAuMultiMaxi) {
  const auto s = calcul(classe({{"3", "2", "0", "90", "41", "0", "0"}}));
  EXPECT_EQ(s.joueurs_multi_classe, 1);
  EXPECT_EQ(s.moyenne_multi_classe, 0);
  EXPECT_EQ(s.moyenne_100_classe, 90);
  EXPECT_EQ(s.temps_100_niveau[3], 41);
}

TEST(StatistiquesClasse, ChampsEditesALaMainLusCommeLeNombreParLequelIlsCommencent) {
  const auto s = calcul(classe({{" 2", "", "x", "abc", "12abc", " 5 ", "9 s"}}));
  EXPECT_EQ(s.maxi_temps_100, 12);
  EXPECT_EQ(s.maxi_parties_100, 1);
  EXPECT_EQ(s.joueurs_100_niveau[2], 1);
  EXPECT_EQ(s.temps_100_niveau[2], 12);
  EXPECT_EQ(s.moyenne_100_niveau[2], 0);
  EXPECT_EQ(s.moyenne_multi_niveau[2], 5);
  EXPECT_EQ(s.temps_multi_classe, 9);
}

// One field as the statistics read it: the average duration of the only pupil of level 1 is
// what its field reads as.
struct CasChamp {
  const char* texte;
  int lu;
};

void PrintTo(const CasChamp& c, std::ostream* os) { *os << "« " << c.texte << " »"; }

class LectureChamp : public ::testing::TestWithParam<CasChamp> {};

TEST_P(LectureChamp, TempsMoyenDuSeulEleve) {
  const auto s = calcul(classe({{"1", "1", "0", "50", GetParam().texte, "0", "0"}}));
  EXPECT_EQ(s.temps_100_niveau[1], GetParam().lu);
  EXPECT_EQ(s.temps_100_classe, GetParam().lu);
}

INSTANTIATE_TEST_SUITE_P(Textes, LectureChamp,
                         ::testing::Values(CasChamp{"42", 42}, CasChamp{" 42", 42},
                                           CasChamp{"+42", 42}, CasChamp{"42 s", 42},
                                           CasChamp{"", 0}, CasChamp{"s42", 0}, CasChamp{"-7", -7},
                                           // Too wide for an int: saturated, never wrapped.
                                           CasChamp{"4294967338", 2147483647},
                                           CasChamp{"99999999999999999999999", 2147483647},
                                           CasChamp{"-4294967338", -2147483648}));

// Two durations at the top of an int add up in a long, and their average is that top again.
TEST(StatistiquesClasse, SommesDeNombresTropLargesSansDebordement) {
  const auto s = calcul(classe({{"1", "1", "0", "50", "99999999999", "0", "0"},
                                {"1", "1", "0", "50", "4294967338", "0", "0"}}));
  EXPECT_EQ(s.maxi_temps_100, 2147483647);
  EXPECT_EQ(s.joueurs_100_niveau[1], 2);
  EXPECT_EQ(s.temps_100_niveau[1], 2147483647);
}

// A level too wide for an int is no level: the pupil counts nowhere.
TEST(StatistiquesClasse, NiveauTropLargeHorsDesNiveaux) {
  const auto s = calcul(classe({{"4294967297", "1", "0", "50", "30", "0", "0"}}));
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(s.temps_100_niveau[l], 0) << l;
  EXPECT_EQ(s.temps_100_classe, 0);
  EXPECT_EQ(s.eleves_hors_niveaux, 1);
}

TEST(StatistiquesClasse, JamaisAuDelaDesCasesDuRoster) {
  Donnees d = classe({});
  d.nb_eleves = 99;
  for (int i = 1; i <= 35; ++i) {
    d.niveau_eleve[i] = "1";
    d.temps_100[i] = std::to_string(i);
  }
  const auto s = calcul(d);
  EXPECT_EQ(s.maxi_temps_100, 35);
  EXPECT_EQ(s.joueurs_100_niveau[1], 35);
  EXPECT_EQ(s.temps_100_niveau[1], 18);  // 630 / 35
}

}  // namespace
}  // namespace vimbalo

namespace vimbalo::test {
namespace {

// The class's weakest facts: one pupil's single miss of 2 x 5 must not lead, nor push out 9 x 7;
// 6 x 8, known by 2 of the 25 asked, comes first. Indices as the fact file's: (table - 1) * 9 +
// (factor - 1).
TEST(MoinsSues, ParLaPartDesElevesInterroges) {
  const auto j = [](int a, int b) { return static_cast<std::size_t>((b - 1) * 9 + (a - 1)); };
  std::array<int, 81> sues{}, posees{}, pas_sues{};
  const auto fait = [&](int a, int b, int su, int pose, int pas_su) {
    sues[j(a, b)] = su;
    posees[j(a, b)] = pose;
    pas_sues[j(a, b)] = pas_su;
  };
  fait(2, 5, 0, 1, 1);    // one pupil's single miss
  fait(6, 8, 2, 25, 20);  // known by 2 of 25
  fait(9, 7, 6, 25, 15);  // 6 of 25
  fait(3, 4, 10, 20, 5);  // half
  fait(7, 8, 6, 12, 6);   // half as well, more often not known than 3 x 4
  fait(4, 4, 20, 22, 1);
  fait(5, 5, 24, 24, 0);
  fait(8, 9, 0, 2, 2);  // two pupils only
  EXPECT_EQ(moins_sues(sues, posees, pas_sues, 25),
            (std::vector<std::size_t>{j(6, 8), j(9, 7), j(7, 8), j(3, 4), j(4, 4)}));
  // A class of 8: a quarter of it, two pupils, is enough.
  EXPECT_EQ(moins_sues(sues, posees, pas_sues, 8),
            (std::vector<std::size_t>{j(8, 9), j(6, 8), j(9, 7), j(7, 8), j(3, 4)}));
  // A class of 3: a fact asked to one pupil of three counts; of two known by nobody asked, the
  // one more pupils do not know first.
  EXPECT_EQ(moins_sues(sues, posees, pas_sues, 3),
            (std::vector<std::size_t>{j(8, 9), j(2, 5), j(6, 8), j(9, 7), j(7, 8)}));
  EXPECT_TRUE(moins_sues({}, {}, {}, 25).empty()) << "nothing asked yet";
}

}  // namespace
}  // namespace vimbalo::test
