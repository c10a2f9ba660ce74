// The one rule of a pupil's first name: what it refuses, and which names it takes for the same.

#include "data/modele/prenoms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vimbalo::test {
namespace {

struct CasPrenom {
  const char* cas;
  std::string prenom;
  std::optional<DefautPrenom> defaut;
  std::size_t autre = 0;
};

class RegleDuPrenom : public ::testing::TestWithParam<CasPrenom> {};

TEST_P(RegleDuPrenom, RefuseOuAccepte) {
  const CasPrenom& c = GetParam();
  const auto r = refus_prenom(c.prenom, {"Léa", "N'Golo", "Élodie"});
  ASSERT_EQ(r.has_value(), c.defaut.has_value()) << (r ? r->phrase : "");
  if (!r) return;
  EXPECT_EQ(r->defaut, *c.defaut);
  if (r->defaut == DefautPrenom::deja_pris) {
    EXPECT_EQ(r->autre, c.autre);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RegleDuPrenom,
    ::testing::Values(CasPrenom{"Simple", "Lucas", std::nullopt},
                      CasPrenom{"VingtLettres", "Marie-Charlotte-Anne", std::nullopt},
                      CasPrenom{"VingtLettresAccentuees", "Éléonore-Ophélie-Zoé", std::nullopt},
                      CasPrenom{"BlancsDedans", "Jean Paul", std::nullopt},
                      CasPrenom{"AccentAutre", "Lea", std::nullopt},
                      CasPrenom{"Vide", "", DefautPrenom::vide},
                      CasPrenom{"QueDesBlancs", " \xC2\xA0 ", DefautPrenom::vide},
                      CasPrenom{"VingtEtUnLettres", "Marie-Charlotte-Annes",
                                DefautPrenom::trop_long},
                      CasPrenom{"CinqMille", std::string(5000, 'x'), DefautPrenom::trop_long},
                      CasPrenom{"Virgule", "Jo,Al", DefautPrenom::caractere},
                      CasPrenom{"Tabulation", "Jo\tAl", DefautPrenom::caractere},
                      CasPrenom{"Suppression", "Jo\x7F", DefautPrenom::caractere},
                      CasPrenom{"ControleC1", "Jo\xC2\x81", DefautPrenom::caractere},
                      CasPrenom{"CesureInvisible",
                                "Jo\xC2\xAD"
                                "Al",
                                DefautPrenom::caractere},
                      CasPrenom{"HorsDuCodage", "Łucja", DefautPrenom::caractere},
                      CasPrenom{"OctetPerdu", "Jo\xFF", DefautPrenom::caractere},
                      CasPrenom{"MemeCasseAutre", "LÉA", DefautPrenom::deja_pris, 0},
                      CasPrenom{"ApostropheTypographique", "N’golo", DefautPrenom::deja_pris, 1},
                      CasPrenom{"BlancsAutour", " élodie ", DefautPrenom::deja_pris, 2}),
    [](const ::testing::TestParamInfo<CasPrenom>& i) { return std::string(i.param.cas); });

TEST(RegleDuPrenom, LePrenomEstGardeTelQuelEtCompareSansCasse) {
  EXPECT_EQ(forme_comparee(" N’Golo\xC2\xA0"), "N'GOLO");
  EXPECT_EQ(forme_comparee("Œdipe ÿ"), "ŒDIPE Ÿ");
  EXPECT_NE(forme_comparee("L\xE9"), forme_comparee("L\xE8"));  // two stray bytes stay apart
  EXPECT_EQ(lettres_de("Éloïse"), 6u);
}

}  // namespace
}  // namespace vimbalo::test
