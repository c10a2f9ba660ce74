#include "data/fichiers/nombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "tests/data/affichage.h"

namespace vimbalo {
namespace {

// One text, as each reader of numbers takes it: nombre (lenient, long), entier (the same within
// an int) and nombre_strict (a number alone, or nothing).
struct CasNombre {
  const char* texte;
  long attendu;
  int entier;
  std::optional<double> strict;
};

void PrintTo(const CasNombre& c, std::ostream* os) { *os << "«" << test::lisible(c.texte) << "»"; }

class Nombre : public ::testing::TestWithParam<CasNombre> {};

TEST_P(Nombre, LitLeNombreParLequelLeTexteCommence) {
  EXPECT_EQ(nombre(GetParam().texte), GetParam().attendu) << "« " << GetParam().texte << " »";
}

TEST_P(Nombre, EntierSatureAuLieuDeRepartirDeZero) {
  EXPECT_EQ(entier(GetParam().texte), GetParam().entier) << "« " << GetParam().texte << " »";
}

TEST_P(Nombre, NombreStrictSeulementUnNombreSeul) {
  EXPECT_EQ(nombre_strict(GetParam().texte), GetParam().strict) << "« " << GetParam().texte << " »";
}

constexpr auto rien = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Textes, Nombre,
    ::testing::Values(
        CasNombre{"85", 85, 85, 85}, CasNombre{" 85", 85, 85, 85}, CasNombre{"   7", 7, 7, 7},
        CasNombre{"\t9", 9, 9, rien}, CasNombre{"-3", -3, -3, rien}, CasNombre{" -3", -3, -3, rien},
        CasNombre{"+4", 4, 4, rien}, CasNombre{"0012", 12, 12, 12}, CasNombre{"5 ", 5, 5, 5},
        CasNombre{" 0 ", 0, 0, 0}, CasNombre{"12abc", 12, 12, rien},
        CasNombre{"12 34", 12, 12, rien}, CasNombre{"3,5", 3, 3, 3.5}, CasNombre{"2.5", 2, 2, 2.5},
        CasNombre{".", 0, 0, rien}, CasNombre{",", 0, 0, rien}, CasNombre{"1.2.3", 1, 1, rien},
        CasNombre{"abc", 0, 0, rien}, CasNombre{"", 0, 0, rien}, CasNombre{" ", 0, 0, rien},
        CasNombre{"-", 0, 0, rien}, CasNombre{"- 4", 0, 0, rien},
        CasNombre{"123456789", 123456789, 123456789, 123456789},
        CasNombre{"2147483647", 2147483647, INT_MAX, rien},
        CasNombre{"2147483648", 2147483648, INT_MAX, rien},
        CasNombre{"4294967297", 4294967297, INT_MAX, rien},
        CasNombre{"-4294967297", -4294967297, INT_MIN, rien},
        CasNombre{"9223372036854775807", LONG_MAX, INT_MAX, rien},
        CasNombre{"-9223372036854775808", LONG_MIN, INT_MIN, rien},
        CasNombre{"99999999999999999999", LONG_MAX, INT_MAX, rien},
        CasNombre{"-99999999999999999999", LONG_MIN, INT_MIN, rien}));

TEST(NombreSigne, UnBlancDevantZeroEtPlusUnMoinsSinon) {
  EXPECT_EQ(nombre_signe(85), " 85");
  EXPECT_EQ(nombre_signe(0), " 0");
  EXPECT_EQ(nombre_signe(1001), " 1001");
  EXPECT_EQ(nombre_signe(-3), "-3");
}

TEST(NombreSigne, SeRelitALIdentique) {
  for (long v : {0L, 1L, 42L, -7L, LONG_MAX, LONG_MIN}) EXPECT_EQ(nombre(nombre_signe(v)), v);
}

struct CasArrondi {
  double valeur;
  long attendu;
};

void PrintTo(const CasArrondi& c, std::ostream* os) { *os << c.valeur; }

class Arrondi : public ::testing::TestWithParam<CasArrondi> {};

TEST_P(Arrondi, AuPlusProcheLesMoitiesVersLePair) {
  EXPECT_EQ(arrondi(GetParam().valeur), GetParam().attendu) << GetParam().valeur;
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, Arrondi,
    ::testing::Values(CasArrondi{2.5, 2}, CasArrondi{3.5, 4}, CasArrondi{0.5, 0},
                      CasArrondi{1.5, 2}, CasArrondi{33.5, 34}, CasArrondi{42.5, 42},
                      CasArrondi{-0.5, 0}, CasArrondi{-2.5, -2}, CasArrondi{-3.5, -4},
                      CasArrondi{2.4999, 2}, CasArrondi{2.5001, 3}, CasArrondi{-2.6, -3},
                      CasArrondi{7.0, 7}, CasArrondi{0.0, 0}, CasArrondi{1e300, LONG_MAX},
                      CasArrondi{-1e300, LONG_MIN}));

struct CasDivision {
  long num;
  long den;
  long attendu;
};

void PrintTo(const CasDivision& c, std::ostream* os) { *os << c.num << " / " << c.den; }

class ArrondiDivision : public ::testing::TestWithParam<CasDivision> {};

TEST_P(ArrondiDivision, ExacteSurLesEntiers) {
  const auto& c = GetParam();
  EXPECT_EQ(arrondi_division(c.num, c.den), c.attendu) << c.num << " / " << c.den;
}

INSTANTIATE_TEST_SUITE_P(
    Quotients, ArrondiDivision,
    ::testing::Values(CasDivision{170, 4, 42}, CasDivision{174, 4, 44}, CasDivision{67, 2, 34},
                      CasDivision{180, 2, 90}, CasDivision{400, 5, 80}, CasDivision{1, 3, 0},
                      CasDivision{2, 3, 1}, CasDivision{5, 2, 2}, CasDivision{7, 2, 4},
                      CasDivision{-5, 2, -2}, CasDivision{-7, 2, -4}, CasDivision{5, -2, -2},
                      CasDivision{-7, -2, 4}, CasDivision{0, 9, 0},
                      CasDivision{LONG_MAX, 1, LONG_MAX}, CasDivision{LONG_MIN, 1, LONG_MIN},
                      CasDivision{LONG_MIN, -1, LONG_MAX},
                      CasDivision{LONG_MAX, 2, LONG_MAX / 2 + 1},
                      // Never a crash, even where no caller should ever divide.
                      CasDivision{5, 0, 0}));

TEST(ArrondiDivision, SAccordeAvecLArrondiDuQuotient) {
  for (long num = -60; num <= 60; ++num)
    for (long den : {-8L, -4L, -3L, -2L, -1L, 1L, 2L, 3L, 4L, 6L, 8L})
      ASSERT_EQ(arrondi_division(num, den), arrondi(static_cast<double>(num) / den))
          << num << " / " << den;
}

TEST(SuffixeClasse, DernierChiffreDuNumero) {
  EXPECT_EQ(suffixe_classe(1), ".001");
  EXPECT_EQ(suffixe_classe(3), ".003");
  EXPECT_EQ(suffixe_classe(9), ".009");
  EXPECT_EQ(suffixe_classe(10), ".000");
}

}  // namespace
}  // namespace vimbalo
