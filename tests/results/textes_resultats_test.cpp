#include "results/textes_resultats.h"

#include <gtest/gtest.h>

#include <string>

namespace vimbalo {
namespace {

struct CasDuree {
  long secondes;
  std::string eleve, ligne, niveau, classe;
};

void PrintTo(const CasDuree& c, std::ostream* os) { *os << c.secondes << " s"; }

class Durees : public ::testing::TestWithParam<CasDuree> {};

TEST_P(Durees, SEcriventCommeSurLesEcrans) {
  const CasDuree& c = GetParam();
  EXPECT_EQ(duree_en_minutes(c.secondes), c.eleve);
  EXPECT_EQ(duree_ligne(c.secondes), c.ligne);
  EXPECT_EQ(duree_niveau(2, c.secondes), c.niveau);
  EXPECT_EQ(duree_classe(c.secondes), c.classe);
}

INSTANTIATE_TEST_SUITE_P(
    Secondes, Durees,
    ::testing::Values(CasDuree{0, "0 mn  0 s", "0' 0", "moyenne niveau  2 : 0' 0''",
                               "moyenne classe : 0' 0''"},
                      CasDuree{42, "0 mn  42 s", "0' 42", "moyenne niveau  2 : 0' 42''",
                               "moyenne classe : 0' 42''"},
                      CasDuree{59, "0 mn  59 s", "0' 59", "moyenne niveau  2 : 0' 59''",
                               "moyenne classe : 0' 59''"},
                      CasDuree{60, " 1 mn  0 s", " 1' 0", "moyenne niveau  2 :  1' 0''",
                               "moyenne classe :  1' 0''"},
                      CasDuree{65, " 1 mn  5 s", " 1' 5", "moyenne niveau  2 :  1' 5''",
                               "moyenne classe :  1' 5''"},
                      CasDuree{3725, " 62 mn  5 s", " 62' 5", "moyenne niveau  2 :  62' 5''",
                               "moyenne classe :  62' 5''"}),
    [](const auto& info) { return std::to_string(info.param.secondes) + "s"; });

TEST(TextesResultats, LignesDesDeuxJeuxEtDesMoyennes) {
  EXPECT_EQ(texte_100(85, 65), " 85 % en  1 mn  5 s");
  EXPECT_EQ(texte_100(0, 0), " 0 % en 0 mn  0 s");
  EXPECT_EQ(texte_multi(23, 48), " 23 X en 0 mn  48 s");
  EXPECT_EQ(texte_multi(0, 0), " 0 X en 0 mn  0 s");
  EXPECT_EQ(ligne_niveau(1, 85, "%"), "moyenne niveau  1 :  85%");
  EXPECT_EQ(ligne_classe(0, "X"), "moyenne classe :  0X");
  // A hand-edited negative figure keeps its sign instead of a blank.
  EXPECT_EQ(texte_100(-5, 0), "-5 % en 0 mn  0 s");
}

TEST(TextesResultats, NomsDesFichiers) {
  const std::string quand = horodatage(2026, 12, 24, 10 * 3600 + 32 * 60 + 59.5);
  EXPECT_EQ(quand, "2026-12-24 10h32");
  EXPECT_EQ(horodatage(2027, 1, 5, 0), "2027-01-05 00h00");
  EXPECT_EQ(nom_document_eleve(" Léa", quand), "Vimbalo résultats Léa 2026-12-24 10h32");
  EXPECT_EQ(nom_document_classe("CM1 ", quand), "Vimbalo statistiques CM1 2026-12-24 10h32");
  EXPECT_EQ(nom_export_classe("CE1-CE2", quand), "Vimbalo classe CE1-CE2 2026-12-24 10h32");
}

// A long first name or class name gives way in the file name: the whole name, « (999) » and the
// extension fit in 255 bytes, no character is cut in two, and the date stays.
TEST(TextesResultats, UnNomTropLongEstCoupe) {
  const std::string quand = "2026-12-24 10h32";
  std::string e180, euros;
  for (int i = 0; i < 180; ++i) e180 += "é";
  for (int i = 0; i < 120; ++i) euros += "€";
  for (const std::string& n :
       {nom_document_eleve(e180, quand), nom_document_classe(euros, quand),
        nom_export_classe(std::string(300, 'A'), quand), nom_document_eleve(e180 + "  ", quand)}) {
    SCOPED_TRACE(n);
    EXPECT_LE(n.size() + std::string(" (999).pdf").size(), 255u);
    EXPECT_GE(n.size() + std::string(" (999).pdf").size(), 252u);
    EXPECT_EQ(n.substr(n.size() - quand.size() - 4), "… " + quand);
    EXPECT_EQ(n.rfind("Vimbalo ", 0), 0u);
    // Every character whole: the bytes before the ellipsis end a character.
    const std::string avant = n.substr(0, n.size() - quand.size() - 4);
    const unsigned char dernier = static_cast<unsigned char>(avant.back());
    EXPECT_TRUE(dernier < 0x80 || (dernier & 0xC0) == 0x80);
    EXPECT_NE(avant.back(), ' ');
  }
  // A name that fits is left whole.
  const std::string a200(200, 'a');
  EXPECT_EQ(nom_export_classe(a200, quand), "Vimbalo classe " + a200 + " " + quand);
}

}  // namespace
}  // namespace vimbalo
