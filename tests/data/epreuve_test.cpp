// «L'épreuve»: its draw, its file, and a pupil's try written apart from the roster and the
// podiums.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <set>

#include "data/epreuve/epreuve.h"
#include "data/faits/faits.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo {
namespace {

// A fixed source of values in [0, 1).
struct Suite {
  std::uint64_t etat;
  double operator()() {
    etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(etat >> 11) / 9007199254740992.0;
  }
};

TEST(TirageEpreuve, NiDeuxFoisNiSonInverseDesTablesDemandees) {
  for (std::uint64_t graine = 1; graine <= 200; ++graine) {
    Suite s{graine};
    const auto q = tirage_epreuve(ReglageEpreuve{}, std::ref(s));
    ASSERT_EQ(q.size(), 25u);
    std::set<std::pair<int, int>> paires;
    for (const Multiplication& m : q) {
      EXPECT_GE(m.b, 2);
      EXPECT_GE(m.a, 2) << "no x 1 unless table 1 is asked";
      EXPECT_TRUE(paires.insert({std::min(m.a, m.b), std::max(m.a, m.b)}).second)
          << m.a << "x" << m.b << " with itself or its reverse";
    }
  }
  // Tables 7 and 8 alone: 7x7, 8x8, 7x8 and a x 7, a x 8 for a = 2..6, 9: 2 + 1 + 12 pairs.
  ReglageEpreuve r;
  r.tables.fill(false);
  r.tables[7] = r.tables[8] = true;
  Suite s{7};
  EXPECT_EQ(tirage_epreuve(r, std::ref(s)).size(), 15u) << "fewer questions than the tables hold";
  r.nb_questions = 3;
  r.tables.fill(false);
  r.tables[1] = true;
  for (const Multiplication& m : tirage_epreuve(r, std::ref(s))) EXPECT_EQ(m.b, 1);
}

TEST(TirageEpreuve, PencheVersLesTablesDeSixANeuf) {
  // The first question: 6..9 x 6..9 weigh 3 (16 facts), one factor of 6..9 weigh 2 (32), the
  // others 1 (16): 48 / 128 of the draws, where an even draw would give 16 / 64.
  Suite s{42};
  int lourdes = 0;
  constexpr int n = 4000;
  for (int k = 0; k < n; ++k) {
    const Multiplication m = tirage_epreuve(ReglageEpreuve{}, std::ref(s)).front();
    if (m.a >= 6 && m.b >= 6) ++lourdes;
  }
  EXPECT_GT(lourdes, n * 34 / 100);
  EXPECT_LT(lourdes, n * 41 / 100);
}

TEST(FichierEpreuve, LuCommeEcritEtLignesInconnuesGardees) {
  const std::vector<std::string> lignes{
      "Vimbalo epreuve 1",
      "ouverture,2027-01-02 14:05:33,3,6,3,789,7x8 9x7 6x8,fermee",
      "ouverture,2027-01-09 10:00:00,2,5,0,23,2x3 4x2,ouverte",
      "Léa,2027-01-02 14:05:33,fini,7x8=56/23 9x7=T 6x8=47/31",
      "Paul,2027-01-09 10:00:00,pas_fini,2x3=6/12",
      "une ligne d'une autre sorte",
  };
  const LectureEpreuve lu = epreuve_de_lignes(lignes);
  ASSERT_TRUE(lu.ecrivable());
  ASSERT_EQ(lu.fichier.ouvertures.size(), 2u);
  ASSERT_NE(lu.fichier.ouverte(), nullptr);
  EXPECT_EQ(lu.fichier.ouverte()->quand, "2027-01-09 10:00:00");
  EXPECT_EQ(lu.fichier.ouvertures[0].questions,
            (std::vector<Multiplication>{{7, 8}, {9, 7}, {6, 8}}));
  const ResultatEpreuve* lea = lu.fichier.resultat("Léa", "2027-01-02 14:05:33");
  ASSERT_NE(lea, nullptr);
  EXPECT_TRUE(lea->fini);
  EXPECT_EQ(lea->score(), 1) << "56 right, the time out and 47 wrong";
  EXPECT_TRUE(lea->reponses[1].temps_ecoule);
  EXPECT_EQ(lea->reponses[2].dixiemes, 31);
  EXPECT_EQ(lu.fichier.resultat("Léa", "2027-01-09 10:00:00"), nullptr);
  EXPECT_EQ(lignes_epreuve(lu.fichier), lignes) << "written back as read";

  EXPECT_FALSE(epreuve_de_lignes({"Vimbalo epreuve 2"}).ecrivable());
  EXPECT_FALSE(epreuve_de_lignes({"classe"}).ecrivable());
  // A moment that is not one, or a question that is not a multiplication: kept as it is.
  const LectureEpreuve bizarre = epreuve_de_lignes(
      {"Vimbalo epreuve 1", "ouverture,../../x,3,6,3,789,7x8,ouverte", "Tom,hier,fini,"});
  EXPECT_TRUE(bizarre.fichier.ouvertures.empty());
  EXPECT_EQ(bizarre.fichier.illisibles.size(), 2u);
}

class EpreuveDansLeDossier : public ::testing::Test {
 protected:
  test::DossierCourantTemporaire dossier_;
};

TEST_F(EpreuveDansLeDossier, UnEssaiParEleveSesReponsesEtSesFaitsSeulement) {
  const std::string roster =
      "zz\r\nL\xE9"
      "a,,1,2,0,50,30,0,0\r\n";
  const std::string podium =
      "Le 100 %\r\nL\xE9"
      "a\r\n 30\r\n";
  test::ecrire_octets("classe.001", roster);
  test::ecrire_octets("record1.001", podium);
  Suite s{3};
  ASSERT_TRUE(ouverture_epreuve(1, ReglageEpreuve{}, "2027-01-02 14:05:33", std::ref(s)).ok());
  const LectureEpreuve lu = lecture_epreuve(1);
  ASSERT_NE(lu.fichier.ouverte(), nullptr);
  const std::vector<Multiplication> questions = lu.fichier.ouverte()->questions;
  ASSERT_EQ(questions.size(), 25u);

  // The same questions for every pupil of the opening.
  const DebutEpreuve lea = debut_epreuve(1, "Léa");
  ASSERT_TRUE(lea.statut.ok());
  EXPECT_FALSE(lea.deja);
  EXPECT_EQ(lea.ouverture.questions, questions);
  EXPECT_EQ(debut_epreuve(1, "Paul").ouverture.questions, questions);
  EXPECT_TRUE(debut_epreuve(1, "Léa").deja) << "one try per pupil";

  // Closed during her try: her answers are kept all the same.
  ASSERT_TRUE(fermeture_epreuve(1).ok());
  EXPECT_TRUE(debut_epreuve(1, "Zoé").fermee);
  Donnees d;
  d.classe_courante = 1;
  d.nb_eleves = d.eleve_courant = 1;
  d.prenom[1] = "Léa";
  const Multiplication q0 = questions[0];
  const Multiplication q1 = questions[1];
  d.tentatives_tour = {{q0.a, q0.b, IssueEssai::juste, 23, 20270102},
                       {q1.a, q1.b, IssueEssai::temps_ecoule, 0, 20270102}};
  ResultatEpreuve r{"Léa",
                    lea.ouverture.quand,
                    false,
                    {{q0, std::to_string(q0.a * q0.b), false, 23}, {q1, "", true, 0}}};
  ASSERT_TRUE(enregistrement_epreuve(d, r).ok());

  const LectureEpreuve relu = lecture_epreuve(1);
  const ResultatEpreuve* garde = relu.fichier.resultat("Léa", "2027-01-02 14:05:33");
  ASSERT_NE(garde, nullptr);
  EXPECT_EQ(*garde, r);
  EXPECT_EQ(garde->score(), 1);
  EXPECT_EQ(relu.fichier.resultats.size(), 2u) << "Léa and Paul, one line each";
  const LectureFaits faits = lecture_faits(1);
  ASSERT_NE(faits.fichier.eleve("Léa"), nullptr);
  EXPECT_EQ(faits.fichier.eleve("Léa")->fait(q0.a, q0.b).justes, 1);
  EXPECT_EQ(faits.fichier.eleve("Léa")->fait(q1.a, q1.b).posees, 1);
  EXPECT_EQ(test::lire_octets("classe.001"), roster);
  EXPECT_EQ(test::lire_octets("record1.001"), podium);
}

// Two computers on one folder: each takes the check for its own pupils at the same time; every
// pupil's line is there at the end, with his answers, and the facts of each.
TEST_F(EpreuveDansLeDossier, DeuxOrdinateursNePerdentRien) {
  Suite s{5};
  ASSERT_TRUE(ouverture_epreuve(1, ReglageEpreuve{}, "2027-01-02 14:05:33", std::ref(s)).ok());
  const auto questions = lecture_epreuve(1).fichier.ouverte()->questions;
  std::vector<pid_t> enfants;
  for (const char poste : {'A', 'B'}) {
    const pid_t p = ::fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      int ok = 0;
      for (int k = 0; k < 10; ++k) {
        const std::string prenom = std::string(1, poste) + std::to_string(k);
        const DebutEpreuve debut = debut_epreuve(1, prenom);
        Donnees d;
        d.classe_courante = 1;
        d.nb_eleves = d.eleve_courant = 1;
        d.prenom[1] = prenom;
        const Multiplication q = debut.ouverture.questions.at(0);
        d.tentatives_tour = {{q.a, q.b, IssueEssai::juste, 12, 20270102}};
        const ResultatEpreuve r{
            prenom, debut.ouverture.quand, false, {{q, std::to_string(q.a * q.b), false, 12}}};
        if (debut.statut.ok() && !debut.deja && enregistrement_epreuve(d, r).ok()) ++ok;
      }
      ::_exit(ok == 10 ? 0 : 1);
    }
    enfants.push_back(p);
  }
  for (const pid_t p : enfants) {
    int statut = 0;
    ::waitpid(p, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  const LectureEpreuve lu = lecture_epreuve(1);
  const LectureFaits faits = lecture_faits(1);
  for (const char poste : {'A', 'B'})
    for (int k = 0; k < 10; ++k) {
      const std::string prenom = std::string(1, poste) + std::to_string(k);
      const ResultatEpreuve* r = lu.fichier.resultat(prenom, "2027-01-02 14:05:33");
      ASSERT_NE(r, nullptr) << prenom;
      EXPECT_EQ(r->score(), 1) << prenom;
      ASSERT_NE(faits.fichier.eleve(prenom), nullptr) << prenom;
      EXPECT_EQ(faits.fichier.eleve(prenom)->fait(questions[0].a, questions[0].b).justes, 1);
    }
  EXPECT_EQ(lu.fichier.resultats.size(), 20u);
}

}  // namespace
}  // namespace vimbalo
