// UTF-8 one character at a time and capitals letter by letter.

#include "data/fichiers/utf8.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vimbalo
