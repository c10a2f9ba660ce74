// Several files of a class rewritten together: all of them or none, across a crash, a failing
// disk, or the folder's lock taken over in the middle.

#include "data/partage/ecriture_ensemble.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

const std::vector<std::string> noms_ensemble{"classe.002", "faits.002", "classes"};

class EcritureEnsembleTest : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    for (const auto& n : noms_ensemble) ecrire_octets(n, "vieux " + n + "\r\n");
  }
  void TearDown() override {
    essai_avant_etape = nullptr;
    essai_rang_etape = 0;
    DossierTemporaire::TearDown();
  }
  static std::vector<FileContent> nouveaux() {
    std::vector<FileContent> f;
    for (const auto& n : noms_ensemble) f.push_back({n, {"neuf " + n}, {}});
    return f;
  }
  // "neuf" or "vieux" when every file of the group says it, "mélange" else.
  static std::string etat() {
    int neufs = 0;
    for (const auto& n : noms_ensemble) {
      const auto o = lire_octets(n);
      if (o == "neuf " + n + "\r\n")
        ++neufs;
      else if (o != "vieux " + n + "\r\n")
        return "autre";
    }
    return neufs == 0 ? "vieux" : neufs == 3 ? "neuf" : "mélange";
  }
  // The folder once the next program took its lock and cleared the dead savers' files.
  static std::vector<std::string> apres_reprise() {
    {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      EXPECT_TRUE(t.tenu()) << t.raison();
    }
    nettoyer_temporaires_orphelins();
    return noms_du_dossier();
  }
};

TEST_F(EcritureEnsembleTest, TousLesFichiersSontRemplacesEtRienNeReste) {
  const auto avant = noms_du_dossier();
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu());
  const EcritureEnsemble e = ecrire_ensemble(t.verrou, nouveaux());
  t.verrou.rendre();
  EXPECT_TRUE(e.ok()) << e.message();
  EXPECT_FALSE(e.a_terminer);
  EXPECT_EQ(etat(), "neuf");
  EXPECT_EQ(noms_du_dossier(), avant);
}

// Only a class's own files and the class list, each once, by a bare name.
TEST_F(EcritureEnsembleTest, UnNomQuiNEstPasDUneClasseRefuseToutLEnsemble) {
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu());
  const auto avant = noms_du_dossier();
  for (const std::string intrus :
       {"/tmp/classe.002", "../classe.002", "./classe.002", "sous/classe.002", ".verrou",
        "classe.011", "classe.002.supprimee", ".classe.002.deplacement", "nom.002.supprimee",
        nom_journal_classes, "faits.002"}) {
    SCOPED_TRACE(intrus);
    auto f = nouveaux();
    f.push_back({intrus, {"intrus"}, {}});
    const EcritureEnsemble e = ecrire_ensemble(t.verrou, f);
    EXPECT_FALSE(e.ok());
    EXPECT_FALSE(e.a_terminer);
    EXPECT_EQ(e.file, intrus);
    EXPECT_EQ(etat(), "vieux");
    EXPECT_EQ(noms_du_dossier(), avant);
  }
}

int etape_fatale = -1;
int mort_a_l_etape(int rang) {
  if (rang == etape_fatale) ::_exit(0);
  return 0;
}
int panne_depuis = -1;
int disque_en_panne(int rang) { return rang >= panne_depuis ? EIO : 0; }

// Steps: the 3 temporary files, the journal, the 3 renames, the removal of the journal.
constexpr int etape_journal = 3;

// Killed before each step, then the next program takes the lock: the old files before the
// journal is written, the new ones from then on; never a mixture, nothing left behind.
TEST_F(EcritureEnsembleTest, UnPlantageAChaqueEtapeLaisseToutLAncienOuToutLeNouveau) {
  const auto avant = noms_du_dossier();
  bool fini = false;
  int etape = 0;
  for (; !fini; ++etape) {
    SCOPED_TRACE("tué avant l'étape " + std::to_string(etape));
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      etape_fatale = etape;
      essai_rang_etape = 0;
      essai_avant_etape = mort_a_l_etape;
      ::_exit(ecrire_ensemble(t.verrou, nouveaux()).ok() ? 3 : 4);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    ASSERT_NE(WEXITSTATUS(statut), 4);
    fini = WEXITSTATUS(statut) == 3;
    EXPECT_EQ(apres_reprise(), avant);
    EXPECT_EQ(etat(), etape <= etape_journal ? "vieux" : "neuf");
    for (const auto& n : noms_ensemble) ecrire_octets(n, "vieux " + n + "\r\n");
  }
  EXPECT_EQ(etape, 9);
}

// A disk failing from each step on: before the journal nothing changed and nothing is left;
// after it the saver says the files are still to land, and the next program lands them all.
TEST_F(EcritureEnsembleTest, UnDisqueEnPanneAChaqueEtapeDitLaVerite) {
  const auto avant = noms_du_dossier();
  for (int depuis = 0; depuis <= 7; ++depuis) {
    SCOPED_TRACE("en panne depuis l'étape " + std::to_string(depuis));
    EcritureEnsemble e;
    {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      ASSERT_TRUE(t.tenu());
      panne_depuis = depuis;
      essai_rang_etape = 0;
      essai_avant_etape = disque_en_panne;
      e = ecrire_ensemble(t.verrou, nouveaux());
      essai_avant_etape = nullptr;
    }
    if (depuis == 7) {
      // Only the journal's removal failed: the files are in place, the journal replayed for
      // nothing.
      EXPECT_TRUE(e.ok()) << e.message();
    } else {
      EXPECT_FALSE(e.ok());
      EXPECT_NE(e.reason.find("erreur d'écriture sur le disque"), std::string::npos) << e.reason;
      EXPECT_EQ(e.a_terminer, depuis > etape_journal);
      if (!e.a_terminer) {
        EXPECT_EQ(noms_du_dossier(), avant);
      }
    }
    EXPECT_EQ(apres_reprise(), avant);
    EXPECT_EQ(etat(), depuis <= etape_journal ? "vieux" : "neuf");
    for (const auto& n : noms_ensemble) ecrire_octets(n, "vieux " + n + "\r\n");
  }
}

// Frozen before its second rename while another computer took the folder over (and so finished
// the journal): the saver renames nothing more and says the files landed elsewhere.
TEST_F(EcritureEnsembleTest, UnVerrouReprisAuMilieuArreteLeSauveur) {
  const auto avant = noms_du_dossier();
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu());
  essai_rang_etape = 0;
  essai_avant_etape = [](int rang) {
    if (rang == etape_journal + 2) {
      essai_avant_etape = nullptr;
      ::unlink(nom_verrou_dossier);  // as a takeover of a stale lock does
      TentativeVerrou autre = verrou_du_dossier_en_ordre();
      EXPECT_TRUE(autre.tenu());
      EXPECT_FALSE(lire_octets(nom_journal_classes)) << "the other computer finished it";
    }
    return 0;
  };
  const EcritureEnsemble e = ecrire_ensemble(t.verrou, nouveaux());
  EXPECT_FALSE(e.ok());
  EXPECT_TRUE(e.a_terminer);
  EXPECT_NE(e.reason.find("repris par un autre ordinateur"), std::string::npos) << e.reason;
  EXPECT_EQ(etat(), "neuf");
  EXPECT_EQ(noms_du_dossier(), avant);
}

}  // namespace
}  // namespace vimbalo::test
