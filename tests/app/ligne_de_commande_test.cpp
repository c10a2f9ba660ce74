#include "app/ligne_de_commande.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vimbalo {
namespace {

using Action = LigneDeCommande::Action;

struct Cas {
  std::vector<std::string> arguments;
  Action action;
  std::optional<std::string> dossier;
  std::string refus;  // a part of the refusal, when one is expected
};

void PrintTo(const Cas& cas, std::ostream* os) {
  *os << "vimbalo";
  for (const auto& a : cas.arguments) *os << " '" << a << "'";
}

class Analyse : public ::testing::TestWithParam<Cas> {};

TEST_P(Analyse, DonneLActionEtLeDossier) {
  const Cas& cas = GetParam();
  const LigneDeCommande ligne = analyser_ligne_de_commande(cas.arguments);
  EXPECT_EQ(ligne.action, cas.action);
  EXPECT_EQ(ligne.dossier, cas.dossier);
  if (cas.action == Action::refus) {
    EXPECT_NE(ligne.refus.find(cas.refus), std::string::npos) << ligne.refus;
    // One line, which names the way to the help.
    EXPECT_EQ(ligne.refus.find('\n'), std::string::npos) << ligne.refus;
    EXPECT_NE(ligne.refus.find("vimbalo --help"), std::string::npos) << ligne.refus;
  } else {
    EXPECT_EQ(ligne.refus, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, Analyse,
    ::testing::Values(Cas{{}, Action::lancer, std::nullopt, ""},
                      Cas{{"/srv/ecole"}, Action::lancer, "/srv/ecole", ""},
                      Cas{{"dossier relatif"}, Action::lancer, "dossier relatif", ""},
                      Cas{{"--help"}, Action::aide, std::nullopt, ""},
                      Cas{{"-h"}, Action::aide, std::nullopt, ""},
                      Cas{{"/srv/ecole", "--help"}, Action::aide, std::nullopt, ""},
                      Cas{{"--version"}, Action::version, std::nullopt, ""},
                      Cas{{"-V"}, Action::version, std::nullopt, ""},
                      // After "--", a name that starts with a dash is a folder.
                      Cas{{"--", "--help"}, Action::lancer, "--help", ""},
                      Cas{{"--", "-ecole"}, Action::lancer, "-ecole", ""},
                      Cas{{"-"}, Action::lancer, "-", ""},
                      Cas{{"--bof"}, Action::refus, std::nullopt, "option inconnue « --bof »"},
                      Cas{{"-x", "--help"}, Action::refus, std::nullopt, "option inconnue « -x »"},
                      // Qt's own options are not taken either: every argument is Vimbalo's.
                      Cas{{"-platform", "offscreen"}, Action::refus, std::nullopt, "« -platform »"},
                      Cas{{"a", "b"}, Action::refus, std::nullopt, "« b » de trop"},
                      Cas{{""}, Action::refus, std::nullopt, "vide"}));

TEST(Version, EstLeNomEtLeNumero) { EXPECT_EQ(texte_version(), "vimbalo 1.3\n"); }

TEST(Aide, NommeLesReglesDuDossierEtSesFichiers) {
  const std::string aide = texte_aide(std::nullopt);
  EXPECT_EQ(aide.rfind("Utilisation : vimbalo [DOSSIER]\n", 0), 0u) << aide;
  for (const char* attendu : {"VIMBALO_DOSSIER", "$XDG_DATA_HOME/vimbalo", "~/.local/share/vimbalo",
                              "classes", "classe.00N", "options.00N", "recordL.00N", "faits.00N",
                              "archives/", "--help", "--version", "Windows-1252"}) {
    EXPECT_NE(aide.find(attendu), std::string::npos) << attendu;
  }
  EXPECT_EQ(aide.find("actuel"), std::string::npos) << aide;
}

TEST(Aide, NommeLeDossierActuelQuandIlEstConnu) {
  const std::string aide = texte_aide("/home/ecole/.local/share/vimbalo");
  EXPECT_NE(aide.find("Dossier des données actuel : /home/ecole/.local/share/vimbalo\n"),
            std::string::npos)
      << aide;
}

}  // namespace
}  // namespace vimbalo
