#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/fichiers/cp1252.h"
#include "tests/data/affichage.h"

namespace vimbalo {
namespace {

TEST(Cp1252, ChaqueOctetRevientTelQuel) {
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  const std::string utf8 = cp1252_to_utf8(tous);
  EXPECT_EQ(premier_caractere_refuse(utf8), std::nullopt);
  EXPECT_EQ(utf8_to_cp1252(utf8), tous);
}

struct CasCaractere {
  const char* octet;
  const char* utf8;
};

void PrintTo(const CasCaractere& c, std::ostream* os) { *os << test::lisible(c.octet); }

class Cp1252Caractere : public ::testing::TestWithParam<CasCaractere> {};

TEST_P(Cp1252Caractere, DansLesDeuxSens) {
  EXPECT_EQ(cp1252_to_utf8(GetParam().octet), GetParam().utf8);
  EXPECT_EQ(utf8_to_cp1252(GetParam().utf8), GetParam().octet);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252Caractere,
    ::testing::Values(CasCaractere{"L\xE9"
                                   "a",
                                   "Léa"},
                      CasCaractere{"\xE8", "è"}, CasCaractere{"\xEF", "ï"},
                      CasCaractere{"\xF4", "ô"}, CasCaractere{"\xC9", "É"},
                      CasCaractere{"\xE7", "ç"}, CasCaractere{"\x80", "€"},
                      CasCaractere{"\x9C", "œ"}, CasCaractere{"\x92", "’"},
                      CasCaractere{"\x85", "…"}, CasCaractere{"\x9F", "Ÿ"},
                      CasCaractere{"\xA0", "\u00A0"}, CasCaractere{"\xFF", "ÿ"},
                      // Undefined in Windows-1252: the C1 control of the same value.
                      CasCaractere{"\x81", "\u0081"}, CasCaractere{"\x8D", "\u008D"},
                      CasCaractere{"\x8F", "\u008F"}, CasCaractere{"\x90", "\u0090"},
                      CasCaractere{"\x9D", "\u009D"}));

struct CasRefus {
  const char* texte;
  int remplacements;  // one '?' per character, or per byte of a malformed sequence
};

void PrintTo(const CasRefus& c, std::ostream* os) { *os << test::lisible(c.texte); }

class Cp1252Refus : public ::testing::TestWithParam<CasRefus> {};

TEST_P(Cp1252Refus, CeQueLePageDeCodeNePeutTenir) {
  const std::string texte = std::string("a") + GetParam().texte + "b";
  const auto refuse = premier_caractere_refuse(texte);
  ASSERT_TRUE(refuse.has_value());
  EXPECT_EQ(refuse->debut, 1u) << "the character after « a »";
  EXPECT_EQ(utf8_to_cp1252(texte), "a" + std::string(GetParam().remplacements, '?') + "b");
}

INSTANTIATE_TEST_SUITE_P(Textes, Cp1252Refus,
                         ::testing::Values(CasRefus{"✓", 1}, CasRefus{"Ā", 1}, CasRefus{"😀", 1},
                                           // A C1 control whose byte Windows-1252 gives to €.
                                           CasRefus{"\u0080", 1},
                                           // Not UTF-8: a stray byte, a sequence cut short, an
                                           // overlong form, a surrogate.
                                           CasRefus{"\xFF", 1}, CasRefus{"\xC3", 1},
                                           CasRefus{"\xC0\xAF", 2}, CasRefus{"\xED\xA0\x80", 3}));

}  // namespace
}  // namespace vimbalo
