#include "data/tour/scores.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"
#include "tests/support/limites_posix.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;
using Stats = std::array<std::string, 6>;  // roster fields 4 to 9

Stats stats(const Donnees& d, int e) {
  Stats s;
  for (std::size_t k = 0; k < s.size(); ++k)
    s[k] = (d.*champs_ligne_eleve[premiere_statistique + k])[e];
  return s;
}

void poser_stats(Donnees& d, int e, const Stats& s) {
  for (std::size_t k = 0; k < s.size(); ++k)
    (d.*champs_ligne_eleve[premiere_statistique + k])[e] = s[k];
}

struct CasPourcentage {
  int bonnes;
  const char* nbx;
  int attendu;
};

void PrintTo(const CasPourcentage& c, std::ostream* os) {
  *os << c.bonnes << " / «" << c.nbx << "»";
}

class Pourcentage : public ::testing::TestWithParam<CasPourcentage> {};

TEST_P(Pourcentage, ArrondiEtJamaisDeDivisionParZero) {
  Donnees d;
  d.niveau_courant = 3;
  d.nbx_niveau[3] = GetParam().nbx;
  d.nb_bonnes_reponses = GetParam().bonnes;
  EXPECT_EQ(pourcentage_reussite(d), GetParam().attendu)
      << GetParam().bonnes << " / « " << GetParam().nbx << " »";
}

INSTANTIATE_TEST_SUITE_P(Tours, Pourcentage,
                         ::testing::Values(CasPourcentage{4, "5", 80}, CasPourcentage{5, "5", 100},
                                           CasPourcentage{1, "3", 33}, CasPourcentage{2, "3", 67},
                                           CasPourcentage{1, "8", 12}, CasPourcentage{3, "8", 38},
                                           CasPourcentage{5, " 10 ", 50}, CasPourcentage{0, "5", 0},
                                           CasPourcentage{5, "0", 0}, CasPourcentage{5, "", 0},
                                           CasPourcentage{5, "abc", 0},
                                           CasPourcentage{5, "-5", 0}));

TEST(Pourcentage, NiveauHorsDesCasesLues) {
  Donnees d;
  d.nbx_niveau.fill("5");
  d.nb_bonnes_reponses = 5;
  d.niveau_courant = 9;
  EXPECT_EQ(pourcentage_reussite(d), 0);
  d.niveau_courant = -1;
  EXPECT_EQ(pourcentage_reussite(d), 0);
}

// One turn of the pupil and the statistics before and after it.
struct CasTour {
  const char* nom;
  bool jeu_100;
  Stats avant;
  int bonnes;
  const char* nbx;
  int duree;
  Stats apres;
};

void PrintTo(const CasTour& c, std::ostream* os) { *os << c.nom; }

class MiseAJour : public ::testing::TestWithParam<CasTour> {};

TEST_P(MiseAJour, SeulsLesTroisChampsDuJeuJoueChangent) {
  const auto& c = GetParam();
  Donnees d;
  d.nb_eleves = 2;
  test::poser_tour(
      d, {.eleve = 2, .nbx = c.nbx, .jeu_100 = c.jeu_100, .bonnes = c.bonnes, .duree = c.duree});
  const Stats autre{"4", "4", "4", "4", "4", "4"};
  poser_stats(d, 1, autre);
  poser_stats(d, 2, c.avant);
  mise_a_jour_statistiques(d);
  EXPECT_EQ(stats(d, 2), c.apres);
  EXPECT_EQ(stats(d, 1), autre);
}

INSTANTIATE_TEST_SUITE_P(Tours, MiseAJour,
                         ::testing::Values(CasTour{"Premier100",
                                                   true,
                                                   {"0", "0", "0", "0", "0", "0"},
                                                   4,
                                                   "5",
                                                   37,
                                                   {"1", "0", "80", "37", "0", "0"}},
                                           CasTour{"Deuxieme100MoitieVersLePair",
                                                   true,
                                                   {"1", "0", "80", "37", "0", "0"},
                                                   5,
                                                   "5",
                                                   30,
                                                   {"2", "0", "90", "34", "0", "0"}},
                                           CasTour{"FormeSigneeLue",
                                                   true,
                                                   {" 1", " 7", " 80", " 37", " 9", " 44"},
                                                   5,
                                                   "5",
                                                   30,
                                                   {"2", " 7", "90", "34", " 9", " 44"}},
                                           CasTour{"PremierMulti",
                                                   false,
                                                   {"3", "0", "90", "34", "0", "0"},
                                                   12,
                                                   "5",
                                                   60,
                                                   {"3", "1", "90", "34", "12", "60"}},
                                           CasTour{"DeuxiemeMulti",
                                                   false,
                                                   {"3", "1", "90", "34", "12", "60"},
                                                   8,
                                                   "5",
                                                   40,
                                                   {"3", "2", "90", "34", "10", "50"}},
                                           CasTour{"ChampsVidesDUneLigneCourte",
                                                   true,
                                                   {"", "", "", "", "", ""},
                                                   3,
                                                   "5",
                                                   20,
                                                   {"1", "", "60", "20", "", ""}},
                                           CasTour{"NiveauSansNombreDeMultiplications",
                                                   true,
                                                   {"0", "0", "0", "0", "0", "0"},
                                                   5,
                                                   "",
                                                   20,
                                                   {"1", "0", "0", "20", "0", "0"}},
                                           CasTour{"CompteurNegatifRepartDeZero",
                                                   false,
                                                   {"0", "-3", "0", "0", "50", "90"},
                                                   6,
                                                   "5",
                                                   30,
                                                   {"0", "1", "0", "0", "6", "30"}}),
                         [](const auto& info) { return std::string(info.param.nom); });

class Scores : public test::DossierTemporaire {};

// Léa (level 2) has played one turn of each game; Hugo has never played. The roster on disk
// holds the same.
Donnees classe_de_deux() {
  ecrire_octets("classe.001",
                "zz\r\n"
                "L\xE9"
                "a,,2,1,1,80,37,12,60\r\n"
                "Hugo,,1,0,0,0,0,0,0\r\n");
  Donnees d;
  initialisation_noms(d);
  return d;
}

// Léa's turn of Le 100 % at her level 2: 5 right out of 5 in 30 s.
constexpr test::Tour tour_de_lea{.niveau = 2, .bonnes = 5, .duree = 30};

TEST_F(Scores, FinDeTourNomsPuisRecords) {
  Donnees d = classe_de_deux();
  test::poser_tour(d, tour_de_lea);
  ASSERT_TRUE(initialisation_records(d).ok());
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(r.place, 1);
  // Léa's line in the signed numeric form, Hugo's as it stood.
  EXPECT_EQ(lire_octets("classe.001"),
            "zz\r\n"
            "L\xE9"
            "a,, 2, 2, 1, 90, 34, 12, 60\r\n"
            "Hugo,,1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(lire_octets("record2.001"),
            "records 100% niveau 1\r\nL\xE9"
            "a,30\r\n,0\r\n,0\r\n"
            "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n");
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001", "record2.001"}));
  // The turn's results survive a restart.
  Donnees relu;
  initialisation_noms(relu);
  EXPECT_EQ(relu.moyenne_100[1], " 90");
  relu.eleve_courant = 1;
  ASSERT_TRUE(initialisation_records(relu).ok());
  EXPECT_EQ(relu.record100_temps[1], "30");
}

// Memory keeps what the screens show: the other pupils as they were read, and the pupil's name,
// password and level; only the pupil's statistics take the turn.
TEST_F(Scores, FinDeTourNeChangeEnMemoireQueLesStatistiquesDeLEleve) {
  Donnees d = classe_de_deux();
  const Donnees avant = d;
  test::poser_tour(d, tour_de_lea);
  ASSERT_TRUE(enregistrement_du_tour(d).statut.ok());
  EXPECT_EQ(test::eleve(d, 2), test::eleve(avant, 2));
  EXPECT_EQ(test::eleve(d, 1), (test::Eleve{"Léa", "", "2", "2", "1", "90", "34", "12", "60"}));
  EXPECT_EQ(d.nb_eleves, 2);
}

// Every statistic of the pupil's line comes back in the signed numeric form, whatever the line
// held: empty fields, a short line, blanks, text after the number.
TEST_F(Scores, FinDeTourLigneDeLElevePasseEnFormeSignee) {
  ecrire_octets("classe.001",
                "zz\r\n"
                "Jean Paul,secret,1x, 3,,80\r\n");
  Donnees d;
  initialisation_noms(d);
  test::poser_tour(d, {.jeu_100 = false, .bonnes = 7, .duree = 40});
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nJean Paul,secret, 1, 3, 1, 80, 0, 7, 40\r\n");
  EXPECT_EQ(d.nb_parties_multi[1], "1");
  EXPECT_EQ(d.moyenne_multi[1], "7");
}

// A level outside 1 to 4 (a hand-edited roster) has no podium: the turn counts in the
// pupil's statistics and no record file is made up for it, neither record.001 nor record5.001.
TEST_F(Scores, FinDeTourSansNiveauNeCreeAucunRecord) {
  ecrire_octets("classe.001", "zz\r\nPaul,,5,0,0,0,0,0,0\r\n");
  Donnees d;
  initialisation_noms(d);
  test::poser_tour(d, {.niveau = 1, .bonnes = 5, .duree = 30});
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(r.place, 0);
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nPaul,, 5, 1, 0, 100, 30, 0, 0\r\n");
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001"}));
}

// A roster that cannot be written is named and left as it was; the podium goes with it (a place
// is never on disk for a turn the roster does not count), and memory holds the turn.
TEST_F(Scores, NomsImpossiblesLesRecordsNonPlus) {
  std::string roster =
      "zz\r\nL\xE9"
      "a,,2,1,1,80,37,12,60\r\n";
  for (int e = 2; e <= 30; ++e) roster += "Eleve " + std::to_string(e) + ",,1,0,0,0,0,0,0\r\n";
  ecrire_octets("classe.001", roster);
  Donnees d;
  initialisation_noms(d);
  test::poser_tour(d, {.niveau = 2, .jeu_100 = false, .bonnes = 9, .duree = 50});
  ASSERT_TRUE(initialisation_records(d).ok());
  ResultatTour r;
  {
    // Room for the lock and the podium, not for the roster.
    test::LimiteTailleFichier limite(400);
    r = enregistrement_du_tour(d);
  }
  EXPECT_EQ(r.place, 0) << "no place won by a turn that is not written";
  EXPECT_EQ(r.statut.message(), "Impossible d'écrire classe.001 : fichier trop grand");
  EXPECT_EQ(lire_octets("classe.001"), roster);
  EXPECT_FALSE(r.a_terminer);
  EXPECT_EQ(lire_octets("record2.001"),
            "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\n"
            "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n")
      << "the podium as it was";
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001", "record2.001"}))
      << "no temporary, no journal";
  EXPECT_EQ(d.nb_parties_multi[1], "2") << "memory holds the turn all the same";
}

// An end of turn that has no pupil or cannot read one of its files names that file, writes
// nothing, and leaves the turn in memory only.
struct CasTourRefuse {
  const char* nom;
  std::function<void(Donnees&)> gacher;
  const char* message;
  const char* parties_en_memoire;  // Léa's count of turns of Le 100 % afterwards
};

void PrintTo(const CasTourRefuse& c, std::ostream* os) { *os << c.nom; }

class TourRefuse : public test::DossierTemporaire,
                   public ::testing::WithParamInterface<CasTourRefuse> {};

TEST_P(TourRefuse, NommeLeFichierEtNEcritRien) {
  Donnees d = classe_de_deux();
  test::poser_tour(d, tour_de_lea);
  GetParam().gacher(d);
  const auto roster = lire_octets("classe.001");
  const auto dossier = test::noms_du_dossier();
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_EQ(r.statut.message(), GetParam().message);
  EXPECT_FALSE(r.eleve_introuvable);
  EXPECT_EQ(lire_octets("classe.001"), roster);
  EXPECT_EQ(test::noms_du_dossier(), dossier) << "no lock, temporary or podium left behind";
  EXPECT_EQ(d.nb_parties_100[1], GetParam().parties_en_memoire);
}

INSTANTIATE_TEST_SUITE_P(
    Refus, TourRefuse,
    ::testing::Values(CasTourRefuse{"SansEleve", [](Donnees& d) { d.eleve_courant = 0; },
                                    "Impossible d'écrire classe.001 : aucun élève choisi", "1"},
                      CasTourRefuse{"NomsIllisibles",
                                    [](Donnees&) {
                                      std::filesystem::remove("classe.001");
                                      std::filesystem::create_directory("classe.001");
                                    },
                                    "Impossible d'écrire classe.001 : lecture impossible", "2"},
                      CasTourRefuse{
                          "RecordsIllisibles",
                          [](Donnees&) { std::filesystem::create_directory("record2.001"); },
                          "Impossible d'écrire record2.001 : lecture impossible", "2"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo
