#include "data/modele/saisie_mot_de_passe.h"

#include <gtest/gtest.h>

#include <string>

namespace vimbalo {
namespace {

struct CasMotDePasse {
  const char* nom;
  std::string mot_de_passe;
  std::string tape;
  bool reconnu;
};

void PrintTo(const CasMotDePasse& c, std::ostream* os) {
  *os << '"' << c.mot_de_passe << "\" / \"" << c.tape << '"';
}

class MotDePasseReconnu : public ::testing::TestWithParam<CasMotDePasse> {};

TEST_P(MotDePasseReconnu, ComparaisonSansCasseAccentsCompris) {
  const CasMotDePasse& c = GetParam();
  EXPECT_EQ(mot_de_passe_reconnu(c.mot_de_passe, c.tape), c.reconnu);
  // The comparison goes both ways.
  EXPECT_EQ(mot_de_passe_reconnu(c.tape, c.mot_de_passe), c.reconnu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MotDePasseReconnu,
    ::testing::Values(CasMotDePasse{"Identiques", "soleil", "soleil", true},
                      CasMotDePasse{"MajusculesTapees", "soleil", "SOLEIL", true},
                      CasMotDePasse{"CasseMelee", "SoLeIl", "sOlEiL", true},
                      CasMotDePasse{"Chiffres", "ecole2024", "ECOLE2024", true},
                      CasMotDePasse{"AccentEnMinuscule", "léa", "léa", true},
                      CasMotDePasse{"AccentEnMajuscule", "léa", "LÉA", true},
                      CasMotDePasse{"TousLesAccentsFrancais", "àâçéèêëîïôùûüÿœæ",
                                    "ÀÂÇÉÈÊËÎÏÔÙÛÜŸŒÆ", true},
                      CasMotDePasse{"AccentOublie", "léa", "lea", false},
                      CasMotDePasse{"AutreAccent", "léa", "lèa", false},
                      CasMotDePasse{"EszettReste", "straße", "STRAßE", true},
                      CasMotDePasse{"MultiplieNEstPasUneLettre", "a×b", "a÷b", false},
                      CasMotDePasse{"BlancFinalCompte", "soleil", "soleil ", false},
                      CasMotDePasse{"BlancInitialCompte", "soleil", " soleil", false},
                      CasMotDePasse{"PlusCourt", "soleil", "solei", false},
                      CasMotDePasse{"VideEtVide", "", "", true},
                      CasMotDePasse{"VideEtLettre", "", "a", false},
                      CasMotDePasse{"Ponctuation", "chat!?", "CHAT!?", true},
                      CasMotDePasse{"EuroEtSymboles", "10€", "10€", true},
                      CasMotDePasse{"OctetIsole", std::string("a\xC3", 2), "a", false},
                      CasMotDePasse{"OctetsIsolesPareils", std::string("a\xFF", 2),
                                    std::string("A\xFF", 2), true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(NombreCaracteres, UneEtoileParCaractere) {
  EXPECT_EQ(nombre_caracteres(""), 0u);
  EXPECT_EQ(nombre_caracteres("abc"), 3u);
  EXPECT_EQ(nombre_caracteres("léa"), 3u);
  EXPECT_EQ(nombre_caracteres("€"), 1u);
  EXPECT_EQ(nombre_caracteres(std::string("a\xC3", 2)), 2u);
}

}  // namespace
}  // namespace vimbalo
