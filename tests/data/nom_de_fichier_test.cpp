// The names the program gives files and folders from a text a user typed.

#include "data/fichiers/nom_de_fichier.h"

#include <gtest/gtest.h>

#include <string>

namespace vimbalo {
namespace {

struct CasNom {
  std::string texte;
  std::size_t max_octets;
  std::string attendu;
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.texte << " / " << c.max_octets; }

class NomDeFichierSur : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomDeFichierSur, TientSurTousLesBureaux) {
  const std::string nom = nom_de_fichier_sur(GetParam().texte, GetParam().max_octets);
  EXPECT_EQ(nom, GetParam().attendu);
  EXPECT_LE(nom.size(), GetParam().max_octets);
}

std::string fois(int n, const std::string& texte) {
  std::string r;
  for (int i = 0; i < n; ++i) r += texte;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomDeFichierSur,
    ::testing::Values(
        CasNom{"CM1 de Mme Durand", 120, "CM1 de Mme Durand"}, CasNom{"CE1/CE2", 120, "CE1-CE2"},
        CasNom{"a\\b", 120, "a-b"}, CasNom{"CE1: A*B?", 120, "CE1- A-B-"},
        CasNom{"\"x\" <y> |z|", 120, "-x- -y- -z-"},
        CasNom{"a\tb\nc\rd\x01"
               "e\x7F"
               "f",
               120, "a-b-c-d-e-f"},
        CasNom{".cache", 120, "Vimbalo .cache"}, CasNom{"  .x", 120, "Vimbalo .x"},
        CasNom{"...", 120, "Vimbalo"}, CasNom{"", 120, "Vimbalo"}, CasNom{"   ", 120, "Vimbalo"},
        CasNom{"CM1. . ", 120, "CM1"}, CasNom{"  CM2  ", 120, "CM2"},
        CasNom{"CON", 120, "Vimbalo CON"}, CasNom{"aux", 120, "Vimbalo aux"},
        CasNom{"Nul.txt", 120, "Vimbalo Nul.txt"}, CasNom{"PRN ", 120, "Vimbalo PRN"},
        CasNom{"COM1", 120, "Vimbalo COM1"}, CasNom{"lpt9.pdf", 120, "Vimbalo lpt9.pdf"},
        CasNom{"COM0", 120, "COM0"}, CasNom{"CONTE", 120, "CONTE"}, CasNom{"LPT10", 120, "LPT10"},
        CasNom{"CE1 CON", 120, "CE1 CON"}, CasNom{"Clémentine Æsa œuf", 120, "Clémentine Æsa œuf"},
        CasNom{fois(100, "é"), 120, fois(60, "é")}, CasNom{fois(100, "é"), 121, fois(60, "é")},
        CasNom{fois(50, "€"), 100, fois(33, "€")},
        CasNom{"ab" + fois(3, "\xF0\x9F\x98\x80"), 9, "ab\xF0\x9F\x98\x80"},
        CasNom{fois(30, "ab ") + "c", 30, fois(9, "ab ") + "ab"}),
    [](const auto& info) { return "Cas" + std::to_string(info.index); });

}  // namespace
}  // namespace vimbalo
