// The folder's lock, one table for both systems (run on Linux and under wine): what stands at
// the lock's name and how soon it is taken over, a lock held by this program, a lock refreshed
// and taken over, a write under a lock that is no longer ours. The clocks are moved by hand:
// nothing here waits.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/fichiers/machine.h"
#include "data/partage/verrou.h"
#include "tests/donnees_windows/horloge_avancee.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> mis_de_cote() {
  std::vector<std::string> noms;
  for (const auto& nom : test::noms_du_dossier())
    if (nom.find(".ecarte.") != std::string::npos) noms.push_back(nom);
  return noms;
}

void dossier_avec_note(const char* nom) {
  fs::create_directory(nom);
  test::ecrire_octets(std::string(nom) + "/note", "à garder");
}

struct CasNom {
  const char* nom;
  std::function<void()> poser;  // puts something at ".verrou" (and maybe ".verrou.reprise")
  int mis_de_cote;              // how many things are set aside (".verrou.ecarte.*")
  bool apres_une_seconde;       // a file that may be a lock being written: given a second
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom; }

class NomDuVerrouCommun : public test::DossierTemporaire,
                          public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomDuVerrouCommun, EstPerimeEtLibere) {
  const CasNom& c = GetParam();
  c.poser();
  test::HorlogeAvancee horloge;
  TentativeVerrou t = prendre_verrou(".verrou", {30s, 0ms});
  ASSERT_TRUE(t.tenu()) << t.raison();
  if (c.apres_une_seconde) {
    EXPECT_GE(horloge.ecoule(), 1s);
    EXPECT_LT(horloge.ecoule(), 2s);
  } else {
    EXPECT_LT(horloge.ecoule(), 100ms);
  }
  EXPECT_NE(test::lire_octets(".verrou")->find("hote=" + identite_locale().hote + "\n"),
            std::string::npos);
  EXPECT_EQ(mis_de_cote().size(), static_cast<std::size_t>(c.mis_de_cote));
  for (const auto& a_cote : mis_de_cote()) {
    if (fs::exists(a_cote + "/note")) {
      EXPECT_EQ(test::lire_octets(a_cote + "/note"), "à garder");
    }
  }
  EXPECT_FALSE(fs::exists(".verrou.reprise"));
  t.verrou.rendre();
  EXPECT_FALSE(fs::exists(".verrou"));
}

INSTANTIATE_TEST_SUITE_P(
    Commun, NomDuVerrouCommun,
    ::testing::Values(
        CasNom{"Dossier", [] { dossier_avec_note(".verrou"); }, 1, false},
        CasNom{"DossierAussiALaPlaceDeLaReprise",
               [] {
                 dossier_avec_note(".verrou");
                 dossier_avec_note(".verrou.reprise");
               },
               2, false},
        CasNom{"FichierVide", [] { test::ecrire_octets(".verrou", ""); }, 0, true},
        CasNom{"NImporteQuoi",
               [] { test::ecrire_octets(".verrou", "\x01\x02 n'importe quoi\r\n"); }, 0, true},
        CasNom{"SansJeton",
               [] { test::ecrire_octets(".verrou", "hote=salle-3\npid=12\nheure=1700000000\n"); },
               0, true},
        CasNom{"HeureIllisible",
               [] {
                 test::ecrire_octets(".verrou", "hote=salle-3\npid=12\nheure=demain\njeton=ab12\n");
               },
               0, true}),
    [](const auto& info) { return std::string(info.param.nom); });

class VerrouCommun : public test::DossierTemporaire {};

TEST_F(VerrouCommun, UnVerrouTenuParUnProgrammeVivantEstAttenduPuisRendu) {
  TentativeVerrou mien = verrou_du_dossier();
  ASSERT_TRUE(mien.tenu()) << mien.raison();
  const auto texte = test::lire_octets(".verrou");
  ASSERT_TRUE(texte);
  // The lock's text, as every version of the program writes it.
  EXPECT_TRUE(texte->starts_with(
      "Vimbalo : verrou du dossier des données (il disparaît de lui-même)\nhote="))
      << *texte;
  EXPECT_NE(texte->find("\npid=" + std::to_string(identite_locale().pid) + "\n"),
            std::string::npos);
  EXPECT_EQ(texte->find('\r'), std::string::npos);
  {
    test::HorlogeAvancee horloge;
    const TentativeVerrou autre = prendre_verrou(".verrou", {30s, 5s});
    EXPECT_FALSE(autre.tenu());
    ASSERT_TRUE(autre.occupant);
    EXPECT_TRUE(autre.occupant->meme_machine);
    EXPECT_TRUE(autre.raison().starts_with("occupé par un autre Vimbalo de cet ordinateur (« " +
                                           identite_locale().hote + " »)"))
        << autre.raison();
  }
  EXPECT_EQ(test::lire_octets(".verrou"), texte);
  EXPECT_TRUE(mien.verrou.encore_tenu());
  EXPECT_TRUE(mien.verrou.rafraichir());
  EXPECT_TRUE(mien.verrou.encore_tenu());
  mien.verrou.rendre();
  EXPECT_FALSE(fs::exists(".verrou"));
  EXPECT_TRUE(verrou_du_dossier().tenu());
}

TEST_F(VerrouCommun, UnVerrouReprisParUnAutreNEstNiRafraichiNiRenduNiEcritDessous) {
  test::ecrire_octets("classe.001", "zz\r\n");
  TentativeVerrou mien = verrou_du_dossier();
  ASSERT_TRUE(mien.tenu());
  // Another computer judged it stale (this one was asleep past the limit) and took it.
  const std::string sien =
      "hote=salle-3\npid=12\nheure=1700000000\ncle=salle-3/autre\njeton=fedcba9876543210\n";
  test::ecrire_octets(".verrou", sien);
  EXPECT_FALSE(mien.verrou.encore_tenu());
  EXPECT_FALSE(mien.verrou.rafraichir());
  const auto statuts = ecrire_sous_verrou(mien.verrou, {{"classe.001", {"zz", "Léa"}, {}}});
  ASSERT_EQ(statuts.size(), 1u);
  EXPECT_EQ(statuts[0].message(),
            "Impossible d'écrire classe.001 : dossier des données repris par un autre ordinateur");
  EXPECT_EQ(test::lire_octets("classe.001"), "zz\r\n");
  mien.verrou.rendre();
  EXPECT_EQ(test::lire_octets(".verrou"), sien);
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{".verrou", "classe.001"}));
}

}  // namespace
}  // namespace vimbalo
