#include "data/classe/records.h"
#include "data/tour/classement.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dossier_temporaire.h"
#include "tests/support/limites_posix.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;
using test::noms_du_dossier;
using Places = std::array<std::string, 3>;

Places places(const std::array<std::string, 4>& tableau) {
  return {tableau[1], tableau[2], tableau[3]};
}

void poser(std::array<std::string, 4>& tableau, const Places& p) {
  for (int i = 0; i < 3; ++i) tableau[i + 1] = p[i];
}

// Léa chosen on the play screen, level 2 of class 1.
Donnees lea(const char* niveau = "2") {
  Donnees d;
  d.nb_eleves = 1;
  d.eleve_courant = 1;
  d.prenom[1] = "Léa";
  d.niveau_eleve[1] = niveau;
  d.niveau_courant = 2;
  return d;
}

const std::string vide =
    "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\n"
    "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n";

const std::string plein =
    "records 100% niveau 1\r\nL\xE9"
    "a,42\r\nHugo,50\r\n,0\r\n"
    "records MAXI MAXI niveau 1\r\nZo\xE9,15\r\nL\xE9"
    "a,12\r\n,0\r\n";

class Records : public test::DossierTemporaire {};

TEST_F(Records, LectureDesPlacesVidesEnMemoire) {
  ecrire_octets("record2.001", plein);
  Donnees d = lea();
  ASSERT_TRUE(initialisation_records(d).ok());
  EXPECT_EQ(places(d.record100_nom), (Places{"Léa", "Hugo", ""}));
  EXPECT_EQ(places(d.record100_temps), (Places{"42", "50", "1001"}));
  EXPECT_EQ(places(d.recordmulti_nom), (Places{"Zoé", "Léa", ""}));
  EXPECT_EQ(places(d.recordmulti_nombre), (Places{"15", "12", "0"}));
  // Written back byte for byte, the empty place as 0 again.
  std::filesystem::remove("record2.001");
  ASSERT_TRUE(sauvegarde_records(d).ok());
  EXPECT_EQ(lire_octets("record2.001"), plein);
  EXPECT_EQ(d.record100_temps[3], "1001");
}

TEST_F(Records, FichierAbsentCreeVidePourCeNiveauSeulement) {
  ecrire_octets("record1.001", plein);
  Donnees d = lea("2");
  poser(d.record100_nom, {"x", "y", "z"});
  ASSERT_TRUE(initialisation_records(d).ok());
  EXPECT_EQ(places(d.record100_nom), (Places{}));
  EXPECT_EQ(places(d.record100_temps), (Places{"1001", "1001", "1001"}));
  EXPECT_EQ(places(d.recordmulti_nombre), (Places{"0", "0", "0"}));
  EXPECT_EQ(lire_octets("record2.001"), vide);
  EXPECT_EQ(lire_octets("record1.001"), plein);
  EXPECT_EQ(noms_du_dossier(), (std::vector<std::string>{"record1.001", "record2.001"}));
}

TEST_F(Records, CreationImpossibleSignaleeEtPlacesVides) {
  Donnees d = lea("2");
  EtatRecords s;
  {
    const test::LimiteTailleFichier limite(16);  // smaller than an empty record file
    s = initialisation_records(d);
  }
  EXPECT_TRUE(s.lecture.ok());
  EXPECT_EQ(s.creation.file, "record2.001");
  // The lock of the folder, under which it is created, is the first file refused.
  EXPECT_NE(s.creation.reason.find("fichier trop grand"), std::string::npos) << s.creation.reason;
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(places(d.record100_temps), (Places{"1001", "1001", "1001"}));
  EXPECT_TRUE(noms_du_dossier().empty());
}

TEST_F(Records, EleveSansNiveauNiLectureNiCreation) {
  Donnees d = lea("");
  EXPECT_TRUE(initialisation_records(d).ok());
  EXPECT_EQ(places(d.record100_temps), (Places{"1001", "1001", "1001"}));
  EXPECT_FALSE(sauvegarde_records(d).ok());
  EXPECT_TRUE(noms_du_dossier().empty());
}

struct CasAbime {
  const char* nom;
  std::string octets;
  Places noms_100;
  Places temps_100;
  Places noms_multi;
  Places nombres_multi;
};

void PrintTo(const CasAbime& c, std::ostream* os) { *os << c.nom; }

class FichierAbime : public test::DossierTemporaire,
                     public ::testing::WithParamInterface<CasAbime> {};

TEST_P(FichierAbime, PlacesVidesPourCeQuiNePeutEtreLu) {
  ecrire_octets("record2.001", GetParam().octets);
  Donnees d = lea();
  ASSERT_TRUE(initialisation_records(d).ok());
  EXPECT_EQ(places(d.record100_nom), GetParam().noms_100);
  EXPECT_EQ(places(d.record100_temps), GetParam().temps_100);
  EXPECT_EQ(places(d.recordmulti_nom), GetParam().noms_multi);
  EXPECT_EQ(places(d.recordmulti_nombre), GetParam().nombres_multi);
  EXPECT_EQ(lire_octets("record2.001"), GetParam().octets) << "an existing file is not rewritten";
}

const Places vides_100{"1001", "1001", "1001"};
const Places vides_multi{"0", "0", "0"};

INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichierAbime,
    ::testing::Values(CasAbime{"Vide", "", {}, vides_100, {}, vides_multi},
                      CasAbime{"CoupeApresLaPlace1",
                               "records 100% niveau 1\r\nL\xE9"
                               "a,42\r\n",
                               {"Léa", "", ""},
                               {"42", "1001", "1001"},
                               {},
                               vides_multi},
                      CasAbime{"LigneSansVirgule",
                               "records 100% niveau 1\nL\xE9"
                               "a,42\nHugo 50\nZo\xE9,61\n"
                               "records MAXI MAXI niveau 1\nZo\xE9 15\nL\xE9"
                               "a,12\n",
                               {"Léa", "", "Zoé"},
                               {"42", "1001", "61"},
                               {"", "Léa", ""},
                               {"0", "12", "0"}},
                      CasAbime{"ValeursEnTrop",
                               "records 100% niveau 1\r\nL\xE9"
                               "a,42\r\n,0\r\n,0\r\n"
                               "records MAXI MAXI niveau 1\r\nZo\xE9,15,3\r\n,0\r\n,0",
                               {"Léa", "", ""},
                               {"42", "1001", "1001"},
                               {"Zoé", "", ""},
                               {"15", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(NomFichierRecords, DernierCaractereDuNiveauEtSuffixeDeClasse) {
  Donnees d = lea("3");
  d.classe_courante = 3;
  EXPECT_EQ(nom_fichier_records(d), "record3.003");
  d.niveau_eleve[1] = " 2";
  EXPECT_EQ(nom_fichier_records(d), "record2.003");
  d.classe_courante = 10;
  d.niveau_eleve[1] = "1";
  EXPECT_EQ(nom_fichier_records(d), "record1.000");
}

TEST_F(Records, LesEntetesNeChangentPasAvecLeNiveau) {
  Donnees d = lea("3");
  ASSERT_TRUE(initialisation_records(d).ok());
  const auto lignes = read_file_lines("record3.001", max_octets_records).lines;
  ASSERT_TRUE(lignes);
  ASSERT_EQ(lignes->size(), 8u);
  EXPECT_EQ((*lignes)[0], "records 100% niveau 1");
  EXPECT_EQ((*lignes)[4], "records MAXI MAXI niveau 1");
}

// Ranking: the podium before, the turn, the place won and the podium after.
struct CasClassement {
  const char* nom;
  Places valeurs_avant;
  int bonnes;
  const char* nbx;
  int duree;
  int place;
  Places valeurs_apres;
  Places noms_apres;
};

void PrintTo(const CasClassement& c, std::ostream* os) { *os << c.nom; }

Places noms_du_podium(const Places& valeurs, bool vide_a_1001) {
  Places noms;
  const char* prenoms[] = {"Un", "Deux", "Trois"};
  for (int i = 0; i < 3; ++i)
    if (valeurs[i] != (vide_a_1001 ? "1001" : "0")) noms[i] = prenoms[i];
  return noms;
}

class Classement100 : public ::testing::TestWithParam<CasClassement> {};

TEST_P(Classement100, PlaceGagneeEtDecalage) {
  const auto& c = GetParam();
  Donnees d = lea();
  d.jeu_100 = true;
  d.nbx_niveau[2] = c.nbx;
  d.nb_bonnes_reponses = c.bonnes;
  d.duree = c.duree;
  poser(d.record100_temps, c.valeurs_avant);
  poser(d.record100_nom, noms_du_podium(c.valeurs_avant, true));
  EXPECT_EQ(classement_100(d), c.place);
  EXPECT_EQ(places(d.record100_temps), c.valeurs_apres);
  EXPECT_EQ(places(d.record100_nom), c.noms_apres);
}

INSTANTIATE_TEST_SUITE_P(
    Tours, Classement100,
    ::testing::Values(
        CasClassement{"PremierTourDuNiveau",
                      vides_100,
                      5,
                      "5",
                      42,
                      1,
                      {"42", "1001", "1001"},
                      {"Léa", "", ""}},
        CasClassement{"EgalAuPremierPlusRapideQueLeDeuxieme",
                      {"40", "50", "1001"},
                      5,
                      "5",
                      40,
                      2,
                      {"40", "40", "50"},
                      {"Un", "Léa", "Deux"}},
        CasClassement{"PremierLeTroisiemeSort",
                      {"40", "50", "60"},
                      8,
                      "8",
                      30,
                      1,
                      {"30", "40", "50"},
                      {"Léa", "Un", "Deux"}},
        CasClassement{"TroisiemeSansDecalage",
                      {"40", "50", "60"},
                      5,
                      "5",
                      55,
                      3,
                      {"40", "50", "55"},
                      {"Un", "Deux", "Léa"}},
        CasClassement{"PlaceVideNonDecalee",
                      {"40", "1001", "1001"},
                      5,
                      "5",
                      45,
                      2,
                      {"40", "45", "1001"},
                      {"Un", "Léa", ""}},
        // A hand-edited podium with a gap: the empty place is filled, the others stay.
        CasClassement{"TrouDansLePodium",
                      {"40", "1001", "50"},
                      5,
                      "5",
                      45,
                      2,
                      {"40", "45", "50"},
                      {"Un", "Léa", "Trois"}},
        CasClassement{"AussiLentQueLeTroisieme",
                      {"40", "50", "60"},
                      5,
                      "5",
                      60,
                      0,
                      {"40", "50", "60"},
                      {"Un", "Deux", "Trois"}},
        CasClassement{"UneErreurJamaisSurLePodium", vides_100, 4, "5", 1, 0, vides_100, {}},
        CasClassement{
            "ArrondiA100", vides_100, 199, "200", 100, 1, {"100", "1001", "1001"}, {"Léa", "", ""}},
        CasClassement{"NiveauSansNombreDeMultiplications", vides_100, 5, "", 10, 0, vides_100, {}},
        CasClassement{"NombreDeMultiplicationsNul", vides_100, 0, "0", 10, 0, vides_100, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

class ClassementMulti : public ::testing::TestWithParam<CasClassement> {};

TEST_P(ClassementMulti, PlaceGagneeEtDecalage) {
  const auto& c = GetParam();
  Donnees d = lea();
  d.jeu_multimaxi = true;
  d.nb_bonnes_reponses = c.bonnes;
  d.duree = c.duree;
  poser(d.recordmulti_nombre, c.valeurs_avant);
  poser(d.recordmulti_nom, noms_du_podium(c.valeurs_avant, false));
  EXPECT_EQ(classement_multi(d), c.place);
  EXPECT_EQ(places(d.recordmulti_nombre), c.valeurs_apres);
  EXPECT_EQ(places(d.recordmulti_nom), c.noms_apres);
}

INSTANTIATE_TEST_SUITE_P(
    Tours, ClassementMulti,
    ::testing::Values(
        CasClassement{"DouzeContre15_12_0",
                      {"15", "12", "0"},
                      12,
                      "",
                      30,
                      3,
                      {"15", "12", "12"},
                      {"Un", "Deux", "Léa"}},
        CasClassement{"TreizeContre15_12_0",
                      {"15", "12", "0"},
                      13,
                      "",
                      30,
                      2,
                      {"15", "13", "12"},
                      {"Un", "Léa", "Deux"}},
        CasClassement{"PremierLeTroisiemeSort",
                      {"15", "12", "10"},
                      20,
                      "",
                      30,
                      1,
                      {"20", "15", "12"},
                      {"Léa", "Un", "Deux"}},
        CasClassement{"TrouDansLePodium",
                      {"15", "0", "7"},
                      9,
                      "",
                      30,
                      2,
                      {"15", "9", "7"},
                      {"Un", "Léa", "Trois"}},
        CasClassement{"EgalAuTroisieme",
                      {"15", "12", "10"},
                      10,
                      "",
                      30,
                      0,
                      {"15", "12", "10"},
                      {"Un", "Deux", "Trois"}},
        CasClassement{
            "PremierTourDuNiveau", vides_multi, 3, "", 30, 1, {"3", "0", "0"}, {"Léa", "", ""}},
        CasClassement{"AucuneBonneReponse", vides_multi, 0, "", 30, 0, vides_multi, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Classement, SeulLeJeuJoueEstClasse) {
  Donnees d = lea();
  d.nbx_niveau[2] = "5";
  d.nb_bonnes_reponses = 5;
  d.duree = 20;
  poser(d.record100_temps, vides_100);
  poser(d.recordmulti_nombre, vides_multi);
  d.jeu_multimaxi = true;
  EXPECT_EQ(classement_100(d), 0);
  EXPECT_EQ(places(d.record100_temps), vides_100);
  d.jeu_multimaxi = false;
  d.jeu_100 = true;
  EXPECT_EQ(classement_multi(d), 0);
  EXPECT_EQ(places(d.recordmulti_nombre), vides_multi);
}

// What the pupil reads for each place won, from a turn ranked on a full podium.
TEST(Classement, Messages) {
  struct Cas {
    int bonnes;
    int duree;
    std::string message_100;
    std::string message_multi;
  };
  // Podium 40 s, 50 s, 60 s for "Le 100 %" and 15, 12, 10 right answers for "Le Multi Maxi".
  for (const Cas& cas :
       {Cas{20, 30, "tu es premier!", "tu es premier!"},
        Cas{13, 45, "tu es deuxième!", "tu es second!"},
        Cas{11, 55, "tu es troisième!", "tu es troisième!"}, Cas{10, 60, "", ""}}) {
    Donnees d = lea();
    d.nbx_niveau[2] = std::to_string(cas.bonnes);
    d.nb_bonnes_reponses = cas.bonnes;
    d.duree = cas.duree;
    poser(d.record100_temps, {"40", "50", "60"});
    poser(d.recordmulti_nombre, {"15", "12", "10"});
    d.jeu_100 = true;
    EXPECT_EQ(message_place_100(classement_100(d)), cas.message_100) << cas.duree << " s";
    d.jeu_100 = false;
    d.jeu_multimaxi = true;
    EXPECT_EQ(message_place_multi(classement_multi(d)), cas.message_multi) << cas.bonnes;
  }
}

TEST_F(Records, PremierTourPuisDeuxiemeTourDuMemeEleve) {
  Donnees d = lea();
  ASSERT_TRUE(initialisation_records(d).ok());
  d.jeu_100 = true;
  d.nbx_niveau[2] = "5";
  d.nb_bonnes_reponses = 5;
  d.duree = 42;
  EXPECT_EQ(classement_100(d), 1);
  ASSERT_TRUE(sauvegarde_records(d).ok());
  EXPECT_EQ(lire_octets("record2.001"),
            "records 100% niveau 1\r\nL\xE9"
            "a,42\r\n,0\r\n,0\r\n"
            "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n");
  // The same pupil again, slower: the empty places are still empty, nothing moves down.
  d.duree = 47;
  EXPECT_EQ(classement_100(d), 2);
  EXPECT_EQ(places(d.record100_temps), (Places{"42", "47", "1001"}));
}

TEST_F(Records, NomImpossibleAStockerRienNEstEcrit) {
  Donnees d = lea();
  ASSERT_TRUE(initialisation_records(d).ok());
  d.recordmulti_nom[2] = "Jean,Paul";
  d.recordmulti_nombre[2] = "9";
  EXPECT_EQ(sauvegarde_records(d).reason, "un prénom ne peut pas contenir de virgule (place 2)");
  EXPECT_EQ(lire_octets("record2.001"), vide);
}

}  // namespace
}  // namespace vimbalo
