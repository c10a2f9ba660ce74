// UTF-8 one character at a time and capitals letter by letter.

#include "data/fichiers/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vimbalo {
namespace {

struct CasLecture {
  const char* nom;
  std::string octets;
  std::vector<char32_t> caracteres;  // what lire_utf8 gives, one call each
};

class LectureUtf8 : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureUtf8, UnCaractereALaFois) {
  const std::string& octets = GetParam().octets;
  std::vector<char32_t> lus;
  for (std::size_t i = 0; i < octets.size();) lus.push_back(lire_utf8(octets, i));
  EXPECT_EQ(lus, GetParam().caracteres);
}

INSTANTIATE_TEST_SUITE_P(
    Octets, LectureUtf8,
    ::testing::Values(
        CasLecture{"Ascii", "Zo", {U'Z', U'o'}},
        CasLecture{"DeuxOctets", "\xC3\xA9t\xC3\xA9", {0xE9, U't', 0xE9}},
        CasLecture{"TroisOctets", "\xE2\x82\xAC", {0x20AC}},
        CasLecture{"QuatreOctets", "\xF0\x9F\x98\x80", {0x1F600}},
        // A Windows-1252 é read as UTF-8: a stray byte of its own, then the letter after it.
        CasLecture{"OctetIsole",
                   "L\xE9"
                   "a",
                   {U'L', hors_utf8 + 0xE9, U'a'}},
        CasLecture{"SuiteSansTete", "\x80", {hors_utf8 + 0x80}},
        CasLecture{"SequenceCoupee", "\xC3", {hors_utf8 + 0xC3}},
        CasLecture{"FormeTropLongue", "\xC0\x80", {hors_utf8 + 0xC0, hors_utf8 + 0x80}},
        CasLecture{
            "Surrogat", "\xED\xA0\x80", {hors_utf8 + 0xED, hors_utf8 + 0xA0, hors_utf8 + 0x80}},
        CasLecture{"AuDelaDe10FFFF",
                   "\xF4\x90\x80\x80",
                   {hors_utf8 + 0xF4, hors_utf8 + 0x90, hors_utf8 + 0x80, hors_utf8 + 0x80}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every character written reads back as itself, whatever its length.
TEST(EcritureUtf8, SeRelitALIdentique) {
  for (const char32_t c : {char32_t{0x41}, char32_t{0x7F}, char32_t{0x80}, char32_t{0xE9},
                           char32_t{0x7FF}, char32_t{0x800}, char32_t{0x20AC}, char32_t{0xFFFD},
                           char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string octets;
    ecrire_utf8(c, octets);
    std::size_t i = 0;
    EXPECT_EQ(lire_utf8(octets, i), c) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(i, octets.size());
  }
}

struct CasMajuscules {
  std::string texte, attendu;
};

void PrintTo(const CasMajuscules& c, std::ostream* os) { *os << c.texte << " -> " << c.attendu; }

class Majuscules : public ::testing::TestWithParam<CasMajuscules> {};

// The podium writes first names in capitals, accents and all, letter for letter.
TEST_P(Majuscules, LettreParLettre) { EXPECT_EQ(majuscules(GetParam().texte), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(
    Prenoms, Majuscules,
    ::testing::Values(CasMajuscules{"Paul", "PAUL"}, CasMajuscules{"zoé", "ZOÉ"},
                      CasMajuscules{"anaïs-chloé", "ANAÏS-CHLOÉ"},
                      CasMajuscules{"àâçèêëîôùûüÿ", "ÀÂÇÈÊËÎÔÙÛÜŸ"},
                      CasMajuscules{"œuf šárka žofie", "ŒUF ŠÁRKA ŽOFIE"},
                      CasMajuscules{"łukasz ńina", "ŁUKASZ ŃINA"}, CasMajuscules{"ßx", "ßX"},
                      CasMajuscules{"ирина αλεξία", "ИРИНА ΑΛΕΞΊΑ"},
                      CasMajuscules{"3 × 7 ÷ 2", "3 × 7 ÷ 2"}, CasMajuscules{"", ""},
                      CasMajuscules{"a\xE9"
                                    "b",
                                    "A\xE9"
                                    "B"}),
    [](const auto& info) { return "Cas" + std::to_string(info.index); });

struct CasCoupe {
  std::string texte;
  std::size_t max_octets;
  std::string attendu;
};

void PrintTo(const CasCoupe& c, std::ostream* os) { *os << c.texte << " / " << c.max_octets; }

class CoupeUtf8 : public ::testing::TestWithParam<CasCoupe> {};

// A text cut to a number of bytes keeps whole characters only: the cut goes back to the first
// byte of the character it would split.
TEST_P(CoupeUtf8, AUnCaractereEntier) {
  EXPECT_EQ(coupe_utf8(GetParam().texte, GetParam().max_octets), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Textes, CoupeUtf8,
                         ::testing::Values(CasCoupe{"Paul", 10, "Paul"},
                                           CasCoupe{"Paul", 4, "Paul"}, CasCoupe{"Paul", 3, "Pau"},
                                           CasCoupe{"Zoé", 3, "Zo"}, CasCoupe{"Zoé", 4, "Zoé"},
                                           CasCoupe{"€€", 5, "€"}, CasCoupe{"€€", 3, "€"},
                                           CasCoupe{"€€", 2, ""},
                                           CasCoupe{"\xF0\x9F\x98\x80x", 3, ""},
                                           CasCoupe{"\xF0\x9F\x98\x80x", 4, "\xF0\x9F\x98\x80"},
                                           CasCoupe{"abc", 0, ""}, CasCoupe{"", 0, ""}),
                         [](const auto& info) { return "Cas" + std::to_string(info.index); });

// The first letters of a text, counted as lettres_de counts them.
TEST(PremieresLettres, CompteCommeLettresDe) {
  EXPECT_EQ(premieres_lettres("Éloïse", 3), "Élo");
  EXPECT_EQ(premieres_lettres("Éloïse", 6), "Éloïse");
  EXPECT_EQ(premieres_lettres("Éloïse", 40), "Éloïse");
  EXPECT_EQ(premieres_lettres("Éloïse", 0), "");
  EXPECT_EQ(premieres_lettres("€a€", 2), "€a");
  EXPECT_EQ(premieres_lettres("", 3), "");
  // A stray byte counts as one letter, a stray continuation byte as none.
  EXPECT_EQ(premieres_lettres("a\xE9"
                              "bc",
                              2),
            "a\xE9");
  EXPECT_EQ(premieres_lettres("a\xA9"
                              "bc",
                              1),
            "a\xA9");
  for (const std::string t : {"Marie-Clémentine", "€€€€", "ab"})
    for (std::size_t n = 0; n < 20; ++n)
      EXPECT_EQ(lettres_de(premieres_lettres(t, n)), std::min(n, lettres_de(t)));
}

}  // namespace
}  // namespace vimbalo
