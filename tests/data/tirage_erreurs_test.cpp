#include "data/faits/tirage_erreurs.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace vimbalo::test {
namespace {

// A fixed sequence of uniform values, the same at every run. The draw holds the function, not a
// copy of the engine, so that every call moves the sequence on.
struct HasardFixe {
  explicit HasardFixe(unsigned graine) : moteur(graine) {}
  std::mt19937 moteur;
  TirageErreurs::Hasard fonction{
      [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(moteur); }};
  operator const TirageErreurs::Hasard&() const { return fonction; }
};

// Table 7 then table 8: a × 7 for a = 1..9, then a × 8, each with the standing given.
std::vector<Candidat> candidats(const std::vector<Priorite>& priorites) {
  std::vector<Candidat> c;
  for (std::size_t i = 0; i < priorites.size(); ++i)
    c.push_back({{static_cast<int>(i % 9) + 1, 7 + static_cast<int>(i / 9)}, priorites[i]});
  return c;
}

TEST(TirageErreurs, RienAReviserSansFaitNonSuLentOuARevoir) {
  using P = Priorite;
  struct Cas {
    std::vector<Priorite> priorites;
    bool rien;
  };
  for (const Cas& c :
       {Cas{{P::jamais, P::jamais, P::jamais}, true},  // a new pupil
        Cas{{P::sue, P::sue, P::jamais}, true},        // known lately
        Cas{{P::sue, P::lente, P::jamais}, false}, Cas{{P::sue, P::sue, P::a_revoir}, false},
        Cas{{P::sue, P::a_confirmer, P::jamais}, false}, Cas{{P::pas_sue}, false}})
    EXPECT_EQ(TirageErreurs(candidats(c.priorites)).rien_a_revoir(), c.rien);
}

// Many draws with a fixed seed, every answer right: a quarter from the known facts, the rest
// among the facts to work on in proportion to their weights, never the same twice in a row.
TEST(TirageErreurs, PoidsDesTirages) {
  using P = Priorite;
  std::vector<Priorite> p(18, P::sue);
  p[0] = p[1] = P::pas_sue;
  p[2] = p[3] = P::lente;
  p[4] = p[5] = P::a_revoir;
  p[6] = p[7] = P::a_confirmer;
  p[17] = P::jamais;  // never asked while known ones exist: not drawn
  const auto c = candidats(p);
  std::map<Priorite, int> compte;
  HasardFixe hasard(20261225);
  TirageErreurs t(c);
  Multiplication avant{0, 0};
  constexpr int n = 40000;
  for (int i = 0; i < n; ++i) {
    const Multiplication m = t.suivante(hasard);
    ASSERT_FALSE(m == avant) << "question " << i;
    avant = m;
    for (const Candidat& k : c)
      if (k.fait == m) ++compte[k.priorite];
    t.reponse(true, hasard);
  }
  const auto part = [&](Priorite x) { return static_cast<double>(compte[x]) / n; };
  EXPECT_NEAR(part(P::sue), 0.25, 0.02);
  EXPECT_EQ(compte[P::jamais], 0);
  const double faibles =
      part(P::pas_sue) + part(P::lente) + part(P::a_revoir) + part(P::a_confirmer);
  // Weights 4, 2, 1 and 1; a fact just asked sits out the next draw, which takes a little from
  // the heaviest and gives it to the others.
  EXPECT_NEAR(part(P::pas_sue) / faibles, 4.0 / 8, 0.06);
  EXPECT_NEAR(part(P::lente) / faibles, 2.0 / 8, 0.04);
  EXPECT_NEAR(part(P::a_revoir) / faibles, 1.0 / 8, 0.04);
  EXPECT_NEAR(part(P::a_confirmer) / faibles, 1.0 / 8, 0.04);
  EXPECT_GT(part(P::pas_sue), 1.5 * part(P::lente));
  EXPECT_GT(part(P::lente), 1.5 * part(P::a_revoir));
}

// A pupil who knows nothing yet of one table still gets the facts never asked in the quarter
// that is not to work on.
TEST(TirageErreurs, SansFaitSuLeQuartVientDesFaitsJamaisDemandes) {
  using P = Priorite;
  std::vector<Priorite> p(9, P::jamais);
  p[5] = P::pas_sue;  // 6 × 7
  HasardFixe hasard(7);
  TirageErreurs t(candidats(p));
  int jamais = 0;
  for (int i = 0; i < 4000; ++i)
    if (!(t.suivante(hasard) == Multiplication{6, 7})) ++jamais;
  // 6 × 7 cannot come twice in a row: it is asked at most every other question.
  EXPECT_GE(jamais, 2000);
  EXPECT_LE(jamais, 2000 + 4000 / 4 + 200);
}

// A fact missed comes back two to four questions later, whatever else is due, over many seeds.
TEST(TirageErreurs, UnFaitManqueRevientDeuxAQuatreQuestionsPlusTard) {
  using P = Priorite;
  std::vector<Priorite> p(18, P::sue);
  p[3] = p[12] = P::lente;
  std::map<int, int> ecarts;
  for (unsigned graine = 1; graine <= 300; ++graine) {
    HasardFixe hasard(graine);
    TirageErreurs t(candidats(p));
    std::vector<Multiplication> posees;
    // Questions 1 and 2 are missed, the rest right.
    for (int q = 1; q <= 12; ++q) {
      posees.push_back(t.suivante(hasard));
      t.reponse(q > 2, hasard);
    }
    for (int manquee = 0; manquee < 2; ++manquee) {
      int ecart = 0;
      for (int k = manquee + 1; k < static_cast<int>(posees.size()) && !ecart; ++k)
        if (posees[static_cast<std::size_t>(k)] == posees[static_cast<std::size_t>(manquee)])
          ecart = k - manquee;
      ASSERT_GE(ecart, 2) << "graine " << graine;
      ASSERT_LE(ecart, 4) << "graine " << graine;
      ++ecarts[ecart];
    }
  }
  // Each of the three gaps happens.
  EXPECT_EQ(ecarts.size(), 3u);
}

// A fact missed in the turn weighs as a fact not known from then on.
TEST(TirageErreurs, UnFaitManqueDevientNonSu) {
  using P = Priorite;
  std::vector<Priorite> p(9, P::sue);
  p[0] = P::lente;
  HasardFixe hasard(99);
  TirageErreurs t(candidats(p));
  Multiplication m = t.suivante(hasard);
  while (!(m == Multiplication{1, 7})) {
    t.reponse(true, hasard);
    m = t.suivante(hasard);
  }
  t.reponse(false, hasard);
  EXPECT_FALSE(t.rien_a_revoir());
  int compte = 0;
  for (int i = 0; i < 4000; ++i) {
    if (t.suivante(hasard) == Multiplication{1, 7}) ++compte;
    t.reponse(true, hasard);
  }
  // The only fact to work on: about three questions in four, less the ones that would repeat it.
  EXPECT_GT(compte, 1300);
}

}  // namespace
}  // namespace vimbalo::test
