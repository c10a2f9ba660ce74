#include "data/classe/noms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::Eleve;
using test::lire_octets;

class Noms : public test::DossierTemporaire {};

struct CasLigne {
  const char* nom;
  std::string ligne;
  Eleve champs;
};

void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

class LectureEleve : public test::DossierTemporaire,
                     public ::testing::WithParamInterface<CasLigne> {};

TEST_P(LectureEleve, DecoupeLaLigneEnNeufChamps) {
  ecrire_octets("classe.001", "zz\r\n" + GetParam().ligne + "\r\n");
  Donnees d;
  initialisation_noms(d);
  ASSERT_EQ(d.nb_eleves, 1);
  EXPECT_EQ(test::eleve(d, 1), GetParam().champs);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LectureEleve,
    ::testing::Values(CasLigne{"Chiffres",
                               "L\xE9"
                               "a,,2,0,0,0,0,0,0",
                               {"Léa", "", "2", "0", "0", "0", "0", "0", "0"}},
                      CasLigne{"FormeSignee",
                               "L\xE9"
                               "a,, 2, 2, 1, 90, 34, 12, 60",
                               {"Léa", "", " 2", " 2", " 1", " 90", " 34", " 12", " 60"}},
                      CasLigne{"BlancsGardes",
                               "Jean Paul, x ,3,1,2,3,4,5,6",
                               {"Jean Paul", " x ", "3", "1", "2", "3", "4", "5", "6"}},
                      CasLigne{"AuDelaDeLaNeuviemeVirgule",
                               "Zo\xE9,,4,1,2,3,4,5,6,7,8",
                               {"Zoé", "", "4", "1", "2", "3", "4", "5", "6"}},
                      CasLigne{"LigneCourte", "Hugo,,1", {"Hugo", "", "1", "", "", "", "", "", ""}},
                      CasLigne{"PrenomSeul", "Hugo", {"Hugo", "", "", "", "", "", "", "", ""}},
                      CasLigne{"LigneVide", "", {"", "", "", "", "", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasFichierNoms {
  const char* nom;
  std::optional<std::string> octets;
  int nb_eleves;
};

void PrintTo(const CasFichierNoms& c, std::ostream* os) { *os << c.nom; }

class LectureFichierNoms : public test::DossierTemporaire,
                           public ::testing::WithParamInterface<CasFichierNoms> {};

TEST_P(LectureFichierNoms, NombreDElevesEtAnciennesDonneesEffacees) {
  if (GetParam().octets) ecrire_octets("classe.001", *GetParam().octets);
  Donnees d;
  d.nb_eleves = 36;
  for (int e = 1; e <= 35; ++e)
    test::poser_eleve(d, e, {"x", "x", "1", "9", "9", "9", "9", "9", "9"});
  initialisation_noms(d);
  EXPECT_EQ(d.nb_eleves, GetParam().nb_eleves);
  EXPECT_EQ(d.eleve_courant, GetParam().nb_eleves);
  for (int e = d.nb_eleves + 1; e <= 35; ++e) EXPECT_EQ(test::eleve(d, e), Eleve{}) << e;
}

std::string fichier_noms_de(int nb) {
  std::string octets = "zz\r\n";
  for (int e = 1; e <= nb; ++e) octets += "E" + std::to_string(e) + ",,1,0,0,0,0,0,0\r\n";
  return octets;
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureFichierNoms,
    ::testing::Values(CasFichierNoms{"Absent", std::nullopt, 0}, CasFichierNoms{"Vide", "", 0},
                      CasFichierNoms{"EnteteSeule", "zz\r\n", 0},
                      CasFichierNoms{"EnteteSansFin", "zz", 0},
                      CasFichierNoms{"Trente", fichier_noms_de(30), 30},
                      CasFichierNoms{"TrenteCinq", fichier_noms_de(35), 35},
                      CasFichierNoms{"AuDelaDeTrenteCinq", fichier_noms_de(40), 35}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Noms, LEnteteEstSauteQuelQuIlSoit) {
  ecrire_octets("classe.001",
                "Hugo,,1,0,0,0,0,0,0\nL\xE9"
                "a,,2,0,0,0,0,0,0");
  Donnees d;
  initialisation_noms(d);
  ASSERT_EQ(d.nb_eleves, 1);
  EXPECT_EQ(d.prenom[1], "Léa");
}

Donnees deux_eleves() {
  Donnees d;
  d.nb_eleves = 2;
  test::poser_eleve(d, 1, {"Léa", "", "2", "", "", "", "", "", ""});
  test::poser_eleve(d, 2, {"Jean Paul", "secret", " 1", " 3", "0", " 80", "37", "", "0"});
  return d;
}

TEST_F(Noms, EcranDeGestionChampsTelsQuelsVidesEnZero) {
  Donnees d = deux_eleves();
  ASSERT_TRUE(sauvegarde_noms(d).ok());
  EXPECT_EQ(lire_octets("classe.001"),
            "zz\r\n"
            "L\xE9"
            "a,,2,0,0,0,0,0,0\r\n"
            "Jean Paul,secret, 1, 3,0, 80,37,0,0\r\n");
  EXPECT_EQ(test::eleve(d, 1), (Eleve{"Léa", "", "2", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(d.moyenne_multi[2], "0");
}

// What the administration screen writes reads back the same, and so does what the end of a turn
// writes over it.
TEST_F(Noms, LesDeuxEcrituresSeRelisentALIdentique) {
  Donnees d;
  d.classe_courante = 10;
  d.nb_eleves = 3;
  test::poser_eleve(d, 1, {"Léa", "", "2", "1", "1", "80", "37", "12", "60"});
  test::poser_eleve(d, 2, {" Jean Paul ", "Mot passe", "4", "0", "0", "0", "0", "0", "0"});
  test::poser_eleve(d, 3, {"Zoë", "", "1", "12", "7", "95", "41", "23", "102"});
  ASSERT_TRUE(sauvegarde_noms(d).ok());
  const auto relire = [](const Donnees& ecrit) {
    Donnees relu;
    relu.classe_courante = 10;
    initialisation_noms(relu);
    ASSERT_EQ(relu.nb_eleves, 3);
    for (int e = 1; e <= 3; ++e)
      for (std::size_t k = 0; k < 9; ++k) {
        const auto lu = test::eleve(relu, e)[k];
        const auto attendu = test::eleve(ecrit, e)[k];
        EXPECT_EQ(k < 2 ? lu : std::to_string(std::stol(lu)), attendu) << e << " " << k;
      }
  };
  relire(d);
  // And once more: what was read writes the same bytes.
  const auto octets = lire_octets("classe.000");
  Donnees relu;
  relu.classe_courante = 10;
  initialisation_noms(relu);
  ASSERT_TRUE(sauvegarde_noms(relu).ok());
  EXPECT_EQ(lire_octets("classe.000"), octets);

  // Zoë plays a turn of Le 100 %: 5 right out of 5 in 41 s.
  test::poser_tour(d, {.eleve = 3, .bonnes = 5, .duree = 41});
  ASSERT_TRUE(enregistrement_du_tour(d).statut.ok());
  EXPECT_EQ(d.nb_parties_100[3], "13");
  relire(d);
}

struct CasRefus {
  const char* nom;
  Eleve champs;
  const char* raison;
};

void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }

class RefusFichierNoms : public test::DossierTemporaire,
                         public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusFichierNoms, RienNEstEcritEtLaRaisonEstDonnee) {
  const std::string ancien = "zz\r\nHugo,,1,0,0,0,0,0,0\r\n";
  ecrire_octets("classe.001", ancien);
  Donnees d = deux_eleves();
  test::poser_eleve(d, 2, GetParam().champs);
  const WriteStatus admin = sauvegarde_noms(d);
  EXPECT_EQ(admin.file, "classe.001");
  EXPECT_EQ(admin.reason, GetParam().raison);
  EXPECT_EQ(lire_octets("classe.001"), ancien);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, RefusFichierNoms,
    ::testing::Values(CasRefus{"VirguleDansLePrenom",
                               {"Jean,Paul", "", "1", "0", "0", "0", "0", "0", "0"},
                               "un prénom ne peut pas contenir de virgule (élève 2)"},
                      CasRefus{"VirguleDansLeMotDePasse",
                               {"Jean", "a,b", "1", "0", "0", "0", "0", "0", "0"},
                               "un mot de passe ne peut pas contenir de virgule (élève 2)"},
                      CasRefus{"SautDeLigne",
                               {"Jean\r\nPaul", "", "1", "0", "0", "0", "0", "0", "0"},
                               "un prénom doit tenir sur une seule ligne (élève 2)"},
                      CasRefus{"CaractereHorsPageDeCode",
                               {"Jean ✓", "", "1", "0", "0", "0", "0", "0", "0"},
                               "le caractère « ✓ » ne peut pas être enregistré (élève 2)"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Noms, VirguleDansUnChampNumeriqueRefuseeParLEcranDeGestion) {
  Donnees d = deux_eleves();
  d.niveau_eleve[1] = "2,5";
  EXPECT_EQ(sauvegarde_noms(d).reason, "le champ 3 contient une virgule (élève 1)");
  EXPECT_EQ(lire_octets("classe.001"), std::nullopt);
}

// Lines beyond the 35 slots come back after the pupils at every rewrite from memory, whatever
// the teacher changed among the 35, and only into the roster they were read from.
TEST_F(Noms, LesLignesAuDelaDeTrenteCinqRestentTellesQuelles) {
  std::string fichier = fichier_noms_de(35);
  const std::string en_trop =
      "Zo\xE9 36,x,2, 3, 4,5,6,7,8,reste\r\n"
      "ligne sans virgule\r\n"
      "\r\n"
      "E39,,1,0,0,0,0,0,0\r\n";
  ecrire_octets("classe.001", fichier + en_trop);
  Donnees d;
  ASSERT_TRUE(initialisation_noms(d).ok());
  EXPECT_EQ(d.nb_eleves, 35);
  EXPECT_EQ(nb_lignes_eleves(d), 39);
  EXPECT_EQ(d.lignes_noms_en_trop.front(), "Zoé 36,x,2, 3, 4,5,6,7,8,reste");

  d.prenom[35] = "Trente-cinq";
  ASSERT_TRUE(sauvegarde_noms(d).ok());
  const auto apres = lire_octets("classe.001");
  ASSERT_TRUE(apres);
  EXPECT_EQ(apres->substr(apres->size() - en_trop.size()), en_trop);
  EXPECT_NE(apres->find("Trente-cinq,,1"), std::string::npos);

  // Another class's roster written from the same memory does not receive them.
  d.classe_courante = 2;
  EXPECT_EQ(nb_lignes_eleves(d), 35);
  ASSERT_TRUE(sauvegarde_noms(d).ok());
  EXPECT_EQ(lire_octets("classe.002")->find("E39"), std::string::npos);

  // Read again, the class gives the same 35 pupils and the same four lines aside.
  d.classe_courante = 1;
  Donnees relu;
  ASSERT_TRUE(initialisation_noms(relu).ok());
  EXPECT_EQ(relu.lignes_noms_en_trop, d.lignes_noms_en_trop);
  EXPECT_EQ(test::eleve(relu, 35), test::eleve(d, 35));
}

TEST(ChampsDeLigne, NeufChampsCommeALaLecture) {
  using Champs = std::array<std::string, 9>;
  EXPECT_EQ(champs_de_ligne(" Jean Paul ,,3,1,2,3,4,5,6,reste,encore"),
            (Champs{" Jean Paul ", "", "3", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(champs_de_ligne("Léa,pw,2"), (Champs{"Léa", "pw", "2"}));
  EXPECT_EQ(champs_de_ligne(""), Champs{});
  EXPECT_EQ(prenom_de_ligne("Léa,pw,2"), "Léa");
  EXPECT_EQ(prenom_de_ligne("ligne sans virgule"), "ligne sans virgule");
}

TEST(NomFichierNoms, SuffixeDeLaClasse) {
  EXPECT_EQ(nom_fichier_noms(2), "classe.002");
  EXPECT_EQ(nom_fichier_noms(10), "classe.000");
}

}  // namespace
}  // namespace vimbalo
