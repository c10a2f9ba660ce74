// What «Mes erreurs» reads of a pupil's fact line (each multiplication's standing, the ones a
// turn made known) and what its turn writes (the fact file alone, under the folder's lock).

#include "data/faits/faits_erreurs.h"

#include <gtest/gtest.h>

#include "data/classe/noms.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

HistoriqueFait historique(std::vector<Essai> essais, int date) {
  HistoriqueFait h;
  for (const Essai& e : essais) h.ajouter(e, date);
  return h;
}

const Essai vite{IssueEssai::juste, 12};
const Essai lent{IssueEssai::juste, 45};
const Essai faux{IssueEssai::faux, 0};

TEST(FaitsErreurs, JoursEntreDeuxDates) {
  EXPECT_EQ(jours_entre(20261224, 20261231), 7);
  EXPECT_EQ(jours_entre(20261228, 20270104), 7) << "across the new year";
  EXPECT_EQ(jours_entre(20280225, 20280303), 7) << "29 February 2028";
  EXPECT_EQ(jours_entre(20261224, 20261220), -4);
  EXPECT_EQ(jours_entre(20261399, 20261224), std::nullopt);
  EXPECT_EQ(jours_entre(0, 20261224), std::nullopt);
}

// Each state of a fact, and a known one due for review from the seventh day after it was last
// asked; a date after today (a clock set wrong) is not due.
TEST(FaitsErreurs, LaPrioriteDeChaqueFait) {
  struct Cas {
    const char* quoi;
    HistoriqueFait h;
    Priorite attendue;
  };
  const int aujourd_hui = 20261224;
  const Cas cas[] = {
      {"never asked", {}, Priorite::jamais},
      {"last one wrong", historique({vite, vite, faux}, 20261223), Priorite::pas_sue},
      {"right but slow", historique({vite, lent, vite}, 20261223), Priorite::lente},
      {"not yet three right", historique({vite, vite}, 20261201), Priorite::a_confirmer},
      {"known, asked yesterday", historique({vite, vite, vite}, 20261223), Priorite::sue},
      {"known, six days ago", historique({vite, vite, vite}, 20261218), Priorite::sue},
      {"known, seven days ago", historique({vite, vite, vite}, 20261217), Priorite::a_revoir},
      {"known, last year", historique({vite, vite, vite}, 20251105), Priorite::a_revoir},
      {"known, in the future", historique({vite, vite, vite}, 20270110), Priorite::sue},
  };
  for (const Cas& c : cas) {
    FaitsEleve e;
    e.fait(6, 8) = c.h;
    std::array<int, 10> tables{};
    tables[8] = 8;
    const auto candidats = candidats_erreurs(&e, tables, 30, aujourd_hui);
    ASSERT_EQ(candidats.size(), 9u) << c.quoi;
    EXPECT_EQ(candidats[5].fait, (Multiplication{6, 8})) << c.quoi;
    EXPECT_EQ(candidats[5].priorite, c.attendue) << c.quoi;
    EXPECT_EQ(candidats[0].priorite, Priorite::jamais) << c.quoi;
  }
}

// Only the level's tables, each with its nine facts; a pupil without a line has never been
// asked anything.
TEST(FaitsErreurs, LesTablesDuNiveau) {
  std::array<int, 10> tables{};
  tables[3] = 3;
  tables[9] = 9;
  const auto c = candidats_erreurs(nullptr, tables, 30, 20261224);
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c.front().fait, (Multiplication{1, 3}));
  EXPECT_EQ(c[9].fait, (Multiplication{1, 9}));
  EXPECT_EQ(c.back().fait, (Multiplication{9, 9}));
  for (const Candidat& k : c) EXPECT_EQ(k.priorite, Priorite::jamais);
  EXPECT_TRUE(TirageErreurs(c).rien_a_revoir());
}

TEST(FaitsErreurs, LesFaitsDevenusSus) {
  FaitsEleve avant;
  avant.fait(7, 8) = historique({faux, vite, vite}, 20261220);  // one more fast: known
  avant.fait(2, 3) = historique({vite, vite, vite}, 20261220);  // known already
  avant.fait(4, 4) = historique({vite, vite, vite}, 20261220);  // known, then missed
  const auto t = [](int a, int b, Essai e) {
    return Tentative{a, b, e.issue, e.dixiemes, 20261224};
  };
  EXPECT_EQ(faits_devenus_sus(&avant, {t(7, 8, vite)}, 30), 1);
  EXPECT_EQ(faits_devenus_sus(&avant, {t(7, 8, lent)}, 30), 0);
  EXPECT_EQ(faits_devenus_sus(&avant, {t(7, 8, lent)}, 50), 1) << "under a threshold of 5 s";
  EXPECT_EQ(faits_devenus_sus(&avant, {t(2, 3, vite), t(4, 4, faux)}, 30), 0);
  EXPECT_EQ(faits_devenus_sus(&avant, {t(7, 8, vite), t(7, 8, faux)}, 30), 0) << "lost again";
  EXPECT_EQ(faits_devenus_sus(nullptr, {t(5, 5, vite), t(5, 5, vite), t(5, 5, vite)}, 30), 1);
  EXPECT_EQ(faits_devenus_sus(&avant, {}, 30), 0);
}

// The turn of «Mes erreurs» writes the pupil's line of the fact file, as it is on disk now, and
// leaves the roster and the podiums as they are.
class EnregistrementErreurs : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classe.001", roster);
    ecrire_octets("record1.001", podium);
    ecrire_octets("faits.001",
                  "Vimbalo faits 1,seuil=3\r\nPaul,2x2=1/1/8/2026-12-20\r\nL\xE9"
                  "a,6x8=1/0/F/2026-12-23\r\n");
    d.classe_courante = 1;
    d.jeu_erreurs = true;
    d.niveau_courant = 1;
    initialisation_noms(d);
    d.eleve_courant = 2;  // Léa
    d.tentatives_tour = {{6, 8, IssueEssai::faux, 0, 20261224},
                         {3, 4, IssueEssai::juste, 14, 20261224}};
    d.nb_bonnes_reponses = 1;
    d.nb_mauvaises_reponses = 1;
  }
  const std::string roster =
      "zz\r\nPaul,,1,3,0,90,70,0,0\r\nL\xE9"
      "a,,1,2,1,80,95,4,30\r\n";
  const std::string podium =
      "records 100% niveau 1\r\nPaul,70\r\n,1001\r\n,1001\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,"
      "0\r\n,0\r\n";
  Donnees d;
};

TEST_F(EnregistrementErreurs, SeulLeFichierDesFaitsChange) {
  const ResultatTour r = enregistrement_des_tentatives(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_FALSE(r.eleve_introuvable);
  EXPECT_EQ(r.place, 0);
  EXPECT_EQ(lire_octets("classe.001"), roster);
  EXPECT_EQ(lire_octets("record1.001"), podium);
  EXPECT_EQ(lire_octets("faits.001"),
            "Vimbalo faits 1,seuil=3\r\nPaul,2x2=1/1/8/2026-12-20\r\nL\xE9"
            "a,3x4=1/1/14/2026-12-24,6x8=2/0/F F/2026-12-24\r\n");
  EXPECT_EQ(d.nb_parties_100[2], "2") << "the statistics in memory keep theirs too";
  EXPECT_EQ(noms_du_dossier(),
            (std::vector<std::string>{"classe.001", "faits.001", "record1.001"}));
}

TEST_F(EnregistrementErreurs, UnEleveRenommeAilleursNEcritRien) {
  ecrire_octets("classe.001", "zz\r\nPaul,,1,3,0,90,70,0,0\r\nL\xE9onie,,1,0,0,0,0,0,0\r\n");
  const std::string faits_avant = *lire_octets("faits.001");
  const ResultatTour r = enregistrement_des_tentatives(d);
  EXPECT_TRUE(r.eleve_introuvable);
  EXPECT_EQ(lire_octets("faits.001"), faits_avant);
}

TEST_F(EnregistrementErreurs, UnFichierDUneVersionPlusRecenteEstLaisseEtSignale) {
  const std::string plus_recent =
      "Vimbalo faits 2,seuil=3\r\nL\xE9"
      "a,6x8=1/0/F/2026-12-23,nouveau\r\n";
  ecrire_octets("faits.001", plus_recent);
  const ResultatTour r = enregistrement_des_tentatives(d);
  EXPECT_FALSE(r.statut.ok());
  EXPECT_EQ(r.statut.file, "faits.001");
  EXPECT_EQ(lire_octets("faits.001"), plus_recent);
  EXPECT_EQ(lire_octets("classe.001"), roster);
}

TEST_F(EnregistrementErreurs, UneClasseChangeeAilleursNEcritRien) {
  ecrire_octets("classes", "CM2\r\n");  // the class list as another computer left it
  d.nb_classes = 1;
  d.nom_classe[1] = "CM1";
  const std::string faits_avant = *lire_octets("faits.001");
  const ResultatTour r = enregistrement_des_tentatives(d);
  EXPECT_TRUE(r.classe_changee);
  EXPECT_EQ(lire_octets("faits.001"), faits_avant);
}

}  // namespace
}  // namespace vimbalo::test
