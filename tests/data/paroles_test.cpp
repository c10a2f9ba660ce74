// The words a pupil hears: every product of the tables from 1 x 1 to 10 x 10, as a French teacher
// says it.

#include "data/fichiers/paroles.h"

#include <gtest/gtest.h>

#include <map>

namespace vimbalo {
namespace {

TEST(Paroles, ChaqueProduitDesTablesEnLettres) {
  // Every number that is a product of two factors from 1 to 10.
  const std::map<int, std::string> attendus{
      {1, "un"},
      {2, "deux"},
      {3, "trois"},
      {4, "quatre"},
      {5, "cinq"},
      {6, "six"},
      {7, "sept"},
      {8, "huit"},
      {9, "neuf"},
      {10, "dix"},
      {12, "douze"},
      {14, "quatorze"},
      {15, "quinze"},
      {16, "seize"},
      {18, "dix-huit"},
      {20, "vingt"},
      {21, "vingt et un"},
      {24, "vingt-quatre"},
      {25, "vingt-cinq"},
      {27, "vingt-sept"},
      {28, "vingt-huit"},
      {30, "trente"},
      {32, "trente-deux"},
      {35, "trente-cinq"},
      {36, "trente-six"},
      {40, "quarante"},
      {42, "quarante-deux"},
      {45, "quarante-cinq"},
      {48, "quarante-huit"},
      {49, "quarante-neuf"},
      {50, "cinquante"},
      {54, "cinquante-quatre"},
      {56, "cinquante-six"},
      {60, "soixante"},
      {63, "soixante-trois"},
      {64, "soixante-quatre"},
      {70, "soixante-dix"},
      {72, "soixante-douze"},
      {80, "quatre-vingts"},
      {81, "quatre-vingt-un"},
      {90, "quatre-vingt-dix"},
      {100, "cent"},
  };
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) {
      const auto mot = attendus.find(a * b);
      ASSERT_NE(mot, attendus.end()) << a << " x " << b;
      EXPECT_EQ(nombre_en_lettres(a * b), mot->second) << a << " x " << b;
      EXPECT_EQ(question_parlee(a, b), attendus.at(a) + " fois " + attendus.at(b));
    }
}

TEST(Paroles, LesNombresQuiNeSontPasDesProduits) {
  const std::map<int, std::string> attendus{{0, "zéro"},
                                            {11, "onze"},
                                            {13, "treize"},
                                            {17, "dix-sept"},
                                            {19, "dix-neuf"},
                                            {31, "trente et un"},
                                            {61, "soixante et un"},
                                            {71, "soixante et onze"},
                                            {77, "soixante-dix-sept"},
                                            {91, "quatre-vingt-onze"},
                                            {99, "quatre-vingt-dix-neuf"},
                                            {101, "101"},
                                            {-3, "-3"}};
  for (const auto& [n, mot] : attendus) EXPECT_EQ(nombre_en_lettres(n), mot) << n;
}

TEST(Paroles, CeQueLaVoixDitAuxReponses) {
  EXPECT_EQ(bravo_parle(), "Bravo\u00a0!");
  EXPECT_EQ(correction_parlee(7, 8), "Non\u00a0: sept fois huit, cinquante-six");
  EXPECT_EQ(recopie_parlee(6, 8, false, false), "Recopie\u00a0: six fois huit, quarante-huit");
  EXPECT_EQ(recopie_parlee(6, 8, true, false),
            "Le temps est passé. Recopie\u00a0: six fois huit, quarante-huit");
  EXPECT_EQ(recopie_parlee(9, 9, false, true),
            "Regarde bien\u00a0: neuf fois neuf, quatre-vingt-un");
}

}  // namespace
}  // namespace vimbalo
