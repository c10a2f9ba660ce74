// Two computers' end-of-turn saves into one fact file at the same time: every attempt counted.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/faits/faits.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo {
namespace {

class DeuxSauveursDeFaits : public test::DossierTemporaire,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DeuxSauveursDeFaits, ChaqueTentativeEstComptee) {
  const auto [eleve_a, eleve_b] = GetParam();
  std::string roster = "zz\r\n";
  for (int e = 1; e <= 3; ++e) roster += "E" + std::to_string(e) + ",,1,0,0,0,0,0,0\r\n";
  test::ecrire_octets("classe.001", roster);
  // A line of another pupil, and one nobody can read: both stay as they are.
  test::ecrire_octets("faits.001",
                      "Vimbalo faits 1,seuil=3\r\nE3,1x1=4/4/9/2026-12-01\r\n?,zz\r\n");

  constexpr int tours = 60;
  const std::string ici = dossier().string();
  const auto commande = [&](int eleve, int graine) {
    return std::string(VIMBALO_SAUVEUR) + " '" + ici + "' " + std::to_string(eleve) + " " +
           std::to_string(tours) + " " + std::to_string(graine) + " faits";
  };
  FILE* a = ::popen(commande(eleve_a, 1).c_str(), "r");
  FILE* b = ::popen(commande(eleve_b, 2).c_str(), "r");
  ASSERT_TRUE(a && b);
  for (FILE* f : {a, b}) {
    int duree = 0;
    while (std::fscanf(f, "%d", &duree) == 1) {
    }
  }
  EXPECT_EQ(::pclose(a), 0);
  EXPECT_EQ(::pclose(b), 0);

  const LectureFaits lu = lecture_faits(1);
  ASSERT_TRUE(lu.ecrivable()) << lu.raison;
  int sept_huit = 0, justes = 0, six_huit = 0;
  for (const char* prenom : {"E1", "E2"}) {
    const FaitsEleve* e = lu.fichier.eleve(prenom);
    if (!e) continue;
    sept_huit += e->fait(7, 8).posees;
    justes += e->fait(7, 8).justes;
    six_huit += e->fait(6, 8).posees;
  }
  EXPECT_EQ(sept_huit, 2 * tours);
  EXPECT_EQ(justes, 2 * tours);
  EXPECT_EQ(six_huit, 2 * tours);
  ASSERT_NE(lu.fichier.eleve("E3"), nullptr);
  EXPECT_EQ(lu.fichier.eleve("E3")->fait(1, 1).posees, 4);
  EXPECT_EQ(lu.fichier.illisibles, std::vector<int>{3});
}

INSTANTIATE_TEST_SUITE_P(Partage, DeuxSauveursDeFaits,
                         ::testing::Values(std::pair{1, 2}, std::pair{1, 1}));

}  // namespace
}  // namespace vimbalo
