#include "data/classe/options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/dossier_temporaire.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;
using Drapeaux = std::array<int, 9>;

constexpr Drapeaux toutes{1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Drapeaux aucune{0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Drapeaux tables_2_3_5{0, 1, 1, 0, 1, 0, 0, 0, 0};
constexpr Drapeaux tables_1_2{1, 1, 0, 0, 0, 0, 0, 0, 0};

Drapeaux drapeaux(const Donnees& d, int n) {
  Drapeaux f{};
  for (int k = 1; k <= 9; ++k) f[k - 1] = d.choix_table[k][n];
  return f;
}

void poser_drapeaux(Donnees& d, int n, const Drapeaux& f) {
  for (int k = 1; k <= 9; ++k) d.choix_table[k][n] = f[k - 1];
}

// tables_niveau of a level, as the question drawing sees it.
std::array<int, 10> tables(const Donnees& d, int n) { return d.tables_niveau[n]; }

Donnees parametres() {
  Donnees d;
  d.mot_de_passe_maitre = "clé";
  d.mot_de_passe_enfant = "oui";
  d.chronometre_ouinon = "non";
  d.nbx_niveau = {"", "7", "8", "10", "12", "99"};
  d.tps_niveau = {"", "10", " 0 ", "6", "4", "99"};
  poser_drapeaux(d, 1, toutes);
  poser_drapeaux(d, 2, aucune);
  poser_drapeaux(d, 3, tables_2_3_5);
  poser_drapeaux(d, 4, tables_1_2);
  return d;
}

const std::vector<std::string> lignes_attendues{
    "Mot de passe maitre :",
    "cl\xE9",
    "Mot de passe enfant (oui/non) :",
    "oui",
    "chronometre_ouinon (oui/non) :",
    "non",
    "'Nombre de multiplication par tour pour niveau 1",
    "7",
    "'Temps de reflexion pour chaque multiplication 1",
    "10",
    "'Nombre de multiplication par tour pour niveau 2",
    "8",
    "'Temps de reflexion pour chaque multiplication 2",
    " 0 ",
    "'Nombre de multiplication par tour pour niveau 3",
    "10",
    "'Temps de reflexion pour chaque multiplication 3",
    "6",
    "'Nombre de multiplication par tour pour niveau 4",
    "12",
    "'Temps de reflexion pour chaque multiplication 4",
    "4",
    "Quelles tables par niveau ?",
    "(1,2,3,4,5,6,7,8,9 1=oui, 0=non)",
    "niveau 1",
    " 1, 1, 1, 1, 1, 1, 1, 1, 1",
    "niveau 2",
    " 0, 0, 0, 0, 0, 0, 0, 0, 0",
    "niveau 3",
    " 0, 1, 1, 0, 1, 0, 0, 0, 0",
    "niveau 4",
    " 1, 1, 0, 0, 0, 0, 0, 0, 0",
};

std::string octets(const std::vector<std::string>& lignes, std::size_t nb) {
  std::string tout;
  for (std::size_t i = 0; i < nb && i < lignes.size(); ++i) tout += lignes[i] + "\r\n";
  return tout;
}

class Options : public test::DossierTemporaire {};

TEST_F(Options, FichierOctetPourOctet) {
  ASSERT_TRUE(sauvegarde_parametres_du_jeu(parametres()).ok());
  EXPECT_EQ(lire_octets("options.001"), octets(lignes_attendues, 32));
}

TEST_F(Options, RelectureDeCeQuiAEteEcrit) {
  Donnees ecrit = parametres();
  ecrit.classe_courante = 10;
  ASSERT_TRUE(sauvegarde_parametres_du_jeu(ecrit).ok());
  ASSERT_TRUE(lire_octets("options.000"));
  Donnees d;
  d.classe_courante = 10;
  initialisation_options(d);
  EXPECT_EQ(d.mot_de_passe_maitre, "clé");
  EXPECT_EQ(d.mot_de_passe_enfant, "oui");
  EXPECT_EQ(d.chronometre_ouinon, "non");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(d.nbx_niveau[n], ecrit.nbx_niveau[n]) << n;
    EXPECT_EQ(d.tps_niveau[n], ecrit.tps_niveau[n]) << n;
    EXPECT_EQ(drapeaux(d, n), drapeaux(ecrit, n)) << n;
  }
  EXPECT_EQ(tables(d, 1), (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(tables(d, 2), (std::array<int, 10>{}));
  EXPECT_EQ(tables(d, 3), (std::array<int, 10>{0, 0, 2, 3, 0, 5, 0, 0, 0, 0}));
  EXPECT_EQ(tables(d, 4), (std::array<int, 10>{0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(sauvegarde_parametres_du_jeu(d).ok());
  EXPECT_EQ(lire_octets("options.000"), octets(lignes_attendues, 32));
}

// The table line as another writer may have put it: with or without blanks, short, empty.
struct CasLigneTables {
  const char* nom;
  const char* ligne;
  Drapeaux drapeaux;
};

void PrintTo(const CasLigneTables& c, std::ostream* os) { *os << c.nom; }

class LigneTables : public test::DossierTemporaire,
                    public ::testing::WithParamInterface<CasLigneTables> {};

TEST_P(LigneTables, DrapeauxLus) {
  auto lignes = lignes_attendues;
  lignes[29] = GetParam().ligne;  // level 3
  ecrire_octets("options.001", octets(lignes, 32));
  Donnees d;
  initialisation_options(d);
  EXPECT_EQ(drapeaux(d, 3), GetParam().drapeaux);
  EXPECT_EQ(drapeaux(d, 4), tables_1_2);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneTables,
    ::testing::Values(CasLigneTables{"SansBlancs", "1,1,0,0,0,0,0,0,0", tables_1_2},
                      CasLigneTables{"AvecBlancs", " 0, 1, 1, 0, 1, 0, 0, 0, 0", tables_2_3_5},
                      CasLigneTables{"Courte", "0,0,1", {0, 0, 1, 1, 1, 1, 1, 1, 1}},
                      CasLigneTables{"Vide", "", toutes}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Options, SeulUnDrapeauA1DemandeLaTable) {
  auto lignes = lignes_attendues;
  lignes[25] = " 2, 1,-1, 0, 1, 1, 1, 1, 1";
  ecrire_octets("options.001", octets(lignes, 32));
  Donnees d;
  initialisation_options(d);
  EXPECT_EQ(drapeaux(d, 1), (Drapeaux{2, 1, -1, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(tables(d, 1), (std::array<int, 10>{0, 0, 2, 0, 0, 5, 6, 7, 8, 9}));
}

// A file cut after some lines: what it holds is read, the rest takes the playable defaults.
struct CasCoupe {
  const char* nom;
  std::size_t lignes;  // lines kept; SIZE_MAX for no file at all
  const char* maitre;
  const char* nbx1;
  const char* tps1;
  const char* nbx4;
  Drapeaux tables2;
  Drapeaux tables4;
};

void PrintTo(const CasCoupe& c, std::ostream* os) { *os << c.nom; }

class FichierCourt : public test::DossierTemporaire,
                     public ::testing::WithParamInterface<CasCoupe> {};

TEST_P(FichierCourt, CeQuiManqueDevientJouable) {
  const auto& cas = GetParam();
  if (cas.lignes != SIZE_MAX) ecrire_octets("options.001", octets(lignes_attendues, cas.lignes));
  Donnees d;
  d.mot_de_passe_enfant = "oui";
  poser_drapeaux(d, 4, aucune);
  initialisation_options(d);
  EXPECT_EQ(d.mot_de_passe_maitre, cas.maitre);
  EXPECT_EQ(d.mot_de_passe_enfant, cas.lignes >= 4 && cas.lignes != SIZE_MAX ? "oui" : "non");
  EXPECT_EQ(d.nbx_niveau[1], cas.nbx1);
  EXPECT_EQ(d.tps_niveau[1], cas.tps1);
  EXPECT_EQ(d.nbx_niveau[4], cas.nbx4);
  EXPECT_EQ(drapeaux(d, 2), cas.tables2);
  EXPECT_EQ(drapeaux(d, 4), cas.tables4);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(d.tables_niveau[4][k], cas.tables4[k - 1] ? k : 0);
  EXPECT_EQ(lire_octets("options.001"), cas.lignes == SIZE_MAX
                                            ? std::nullopt
                                            : std::optional(octets(lignes_attendues, cas.lignes)))
      << "reading never writes";
}

INSTANTIATE_TEST_SUITE_P(
    Coupes, FichierCourt,
    ::testing::Values(CasCoupe{"Absent", SIZE_MAX, "", "5", "5", "5", toutes, toutes},
                      CasCoupe{"Vide", 0, "", "5", "5", "5", toutes, toutes},
                      CasCoupe{"ApresLigne6", 6, "clé", "5", "5", "5", toutes, toutes},
                      CasCoupe{"ApresLigne9", 9, "clé", "7", "5", "5", toutes, toutes},
                      CasCoupe{"ApresLigne22", 22, "clé", "7", "10", "12", toutes, toutes},
                      CasCoupe{"ApresLigne28", 28, "clé", "7", "10", "12", aucune, toutes},
                      CasCoupe{"Complet", 32, "clé", "7", "10", "12", aucune, tables_1_2}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Options, ChangerDeClasseRetireLesTablesQueLAutreNeDemandePas) {
  Donnees c1 = parametres();
  poser_drapeaux(c1, 2, {0, 0, 0, 0, 0, 0, 1, 0, 0});
  ASSERT_TRUE(sauvegarde_parametres_du_jeu(c1).ok());
  Donnees c2 = parametres();
  c2.classe_courante = 2;
  ASSERT_TRUE(sauvegarde_parametres_du_jeu(c2).ok());

  Donnees d;
  initialisation_options(d);
  EXPECT_EQ(d.tables_niveau[2][7], 7);
  d.classe_courante = 2;
  initialisation_options(d);
  EXPECT_EQ(tables(d, 2), (std::array<int, 10>{}));
}

TEST_F(Options, LaPorteDeGestionNeLitPasLesTables) {
  ecrire_octets("options.001", octets(lignes_attendues, 32));
  Donnees d;
  poser_drapeaux(d, 1, tables_2_3_5);
  calcul_tables_niveau(d);
  const auto avant = d.tables_niveau;
  lecture_options_classe(d);
  EXPECT_EQ(d.mot_de_passe_maitre, "clé");
  EXPECT_EQ(d.tps_niveau[4], "4");
  EXPECT_EQ(drapeaux(d, 1), tables_2_3_5);
  EXPECT_EQ(d.tables_niveau, avant);
}

TEST_F(Options, UnMotDePasseMaitreVideNeGardeRien) {
  auto lignes = lignes_attendues;
  lignes[1] = "";
  ecrire_octets("options.001", octets(lignes, 32));
  Donnees d;
  d.mot_de_passe_maitre = "ancien";
  initialisation_options(d);
  EXPECT_EQ(d.mot_de_passe_maitre, "");
}

TEST_F(Options, PremierLancementLaisseLesTables) {
  Donnees d = parametres();
  parametres_premier_lancement(d);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(d.nbx_niveau[n], "5");
    EXPECT_EQ(d.tps_niveau[n], "5");
  }
  EXPECT_EQ(d.mot_de_passe_maitre, "");
  EXPECT_EQ(d.mot_de_passe_enfant, "non");
  EXPECT_EQ(d.chronometre_ouinon, "oui");
  EXPECT_EQ(drapeaux(d, 3), tables_2_3_5);
}

TEST_F(Options, ValeurImpossibleAStockerRienNEstEcrit) {
  Donnees d = parametres();
  d.nbx_niveau[3] = "1\n0";
  EXPECT_EQ(sauvegarde_parametres_du_jeu(d).message(),
            "Impossible d'écrire options.001 : un paramètre du jeu doit tenir sur une seule "
            "ligne (nombre de multiplications du niveau 3)");
  EXPECT_EQ(lire_octets("options.001"), std::nullopt);
}

}  // namespace
}  // namespace vimbalo
