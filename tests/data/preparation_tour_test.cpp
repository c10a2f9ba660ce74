// The end of a turn writes its new files before it takes the folder's lock: a turn that another
// program saves in between is kept, and what a death in between leaves is cleared away.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/faits/faits.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;
using test::noms_du_dossier;

std::vector<std::string> lignes_de(const std::string& nom) {
  std::vector<std::string> lignes;
  const auto octets = lire_octets(nom);
  if (!octets) return lignes;
  for (std::size_t debut = 0; debut < octets->size();) {
    auto fin = octets->find("\r\n", debut);
    if (fin == std::string::npos) fin = octets->size();
    lignes.push_back(octets->substr(debut, fin - debut));
    debut = fin + 2;
  }
  return lignes;
}

std::string champ(const std::string& ligne, int k) {
  std::size_t debut = 0;
  for (int i = 0; i < k; ++i) debut = ligne.find(',', debut) + 1;
  return ligne.substr(debut, ligne.find(',', debut) - debut);
}

// The temporary files of the savers in the folder.
std::vector<std::string> temporaires() {
  std::vector<std::string> t;
  for (const auto& nom : noms_du_dossier())
    if (nom.front() == '.' && nom.ends_with(".tmp")) t.push_back(nom);
  return t;
}

int posees(const std::string& prenom, int facteur, int table) {
  const LectureFaits lu = lecture_faits(1);
  const FaitsEleve* e = lu.fichier.eleve(prenom);
  return e ? e->fait(facteur, table).posees : -1;
}

class PreparationDuTour : public test::DossierTemporaire {
 protected:
  void SetUp() override {
    test::DossierTemporaire::SetUp();
    ecrire_octets("classe.001", "zz\r\nE1,,1,0,0,0,0,0,0\r\nE2,,1,0,0,0,0,0,0\r\n");
    d.classe_courante = 1;
    initialisation_noms(d);
    d.eleve_courant = 1;
    d.niveau_courant = 1;
    ASSERT_TRUE(initialisation_records(d).ok());
    d.jeu_100 = true;
    d.nbx_niveau[1] = "5";
    d.nb_bonnes_reponses = 5;
    d.duree = 5;  // faster than any turn of the other program: first place
    d.tentatives_tour = {{9, 9, IssueEssai::juste, 12, 20261224}};
  }
  void TearDown() override {
    pour_les_tests::avant_le_verrou_du_tour = nullptr;
    test::DossierTemporaire::TearDown();
  }
  Donnees d;
};

struct CasEntreDeux {
  const char* nom;
  int eleve_autre;           // the pupil the other program plays: 1 is this program's own
  bool temporaires_retires;  // this program's new files removed meanwhile as well
};

void PrintTo(const CasEntreDeux& c, std::ostream* os) { *os << c.nom; }

class AutreProgrammeEntreDeux : public PreparationDuTour,
                                public ::testing::WithParamInterface<CasEntreDeux> {};

// Another program saves a turn (roster, podium and fact file) once this one's files are written
// beside theirs, before this one has the lock: both turns are on disk, all three files.
TEST_P(AutreProgrammeEntreDeux, SonTourEstGarde) {
  const CasEntreDeux& c = GetParam();
  const std::string autre = "E" + std::to_string(c.eleve_autre);
  const std::string commande = std::string(VIMBALO_SAUVEUR) + " '" + dossier().string() + "' " +
                               std::to_string(c.eleve_autre) + " 1 7 faits";
  int duree_autre = 0;
  bool appele = false;
  pour_les_tests::avant_le_verrou_du_tour = [&] {
    appele = true;
    const auto prets = temporaires();
    EXPECT_EQ(prets.size(), 3u) << "the roster, the podium and the fact file written beforehand";
    if (c.temporaires_retires)
      for (const auto& t : prets) std::remove(t.c_str());
    FILE* p = ::popen(commande.c_str(), "r");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::fscanf(p, "%d", &duree_autre), 1);
    EXPECT_EQ(::pclose(p), 0) << "the other program saved its turn";
  };
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(appele);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_TRUE(r.faits.ok()) << r.faits.message();
  EXPECT_EQ(r.place, 1);
  ASSERT_GE(duree_autre, 10);

  const auto roster = lignes_de("classe.001");
  ASSERT_EQ(roster.size(), 3u);
  if (c.eleve_autre == 1) {
    EXPECT_EQ(std::stoi(champ(roster[1], 3)), 2) << "both turns of E1 counted";
    EXPECT_EQ(d.nb_parties_100[1], "2");
  } else {
    EXPECT_EQ(std::stoi(champ(roster[1], 3)), 1);
    EXPECT_EQ(std::stoi(champ(roster[2], 3)), 1) << "the other program's turn counted";
  }
  const auto podium = lignes_de("record1.001");
  ASSERT_EQ(podium.size(), 8u);
  EXPECT_EQ(podium[1], "E1,5");
  EXPECT_EQ(podium[2], autre + "," + std::to_string(duree_autre)) << "its place kept";
  EXPECT_EQ(d.record100_nom[2], autre);
  EXPECT_EQ(posees("E1", 9, 9), 1);
  EXPECT_EQ(posees(autre, 7, 8), 1) << "its attempts kept";
  EXPECT_EQ(posees(autre, 6, 8), 1);
  EXPECT_EQ(noms_du_dossier(),
            (std::vector<std::string>{"classe.001", "faits.001", "record1.001"}));
}

INSTANTIATE_TEST_SUITE_P(Partage, AutreProgrammeEntreDeux,
                         ::testing::Values(CasEntreDeux{"AutreEleve", 2, false},
                                           CasEntreDeux{"MemeEleve", 1, false},
                                           CasEntreDeux{"FichiersPreparesRetires", 2, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A program that dies once its files are written beside theirs, before it has the lock, leaves
// them: nothing else changed, and the next program clears them away and saves its own turn.
TEST_F(PreparationDuTour, UneMortAvantLeVerrouNeLaisseQueDesTemporairesRetires) {
  const auto avant = noms_du_dossier();
  const auto roster_avant = lire_octets("classe.001");
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    pour_les_tests::avant_le_verrou_du_tour = [] { ::_exit(0); };
    enregistrement_du_tour(d);
    ::_exit(3);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut));
  ASSERT_EQ(WEXITSTATUS(statut), 0) << "died before the lock";
  EXPECT_EQ(temporaires().size(), 3u);
  EXPECT_EQ(lire_octets("classe.001"), roster_avant);

  EXPECT_EQ(nettoyer_temporaires_orphelins(), 3);
  EXPECT_EQ(noms_du_dossier(), avant);
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(std::stoi(champ(lignes_de("classe.001")[1], 3)), 1) << "only this turn";
  EXPECT_TRUE(temporaires().empty());
}

}  // namespace
}  // namespace vimbalo
