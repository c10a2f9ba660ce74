// Deleting a class: the later classes' files follow their classes, the deleted class's files are
// kept aside, and a failure leaves everything as it was.

#include "data/classe/suppression_classe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "data/classe/liste_classes.h"
#include "data/classe/restauration_classe.h"
#include "data/fichiers/machine.h"
#include "data/fichiers/nombres.h"
#include "data/partage/journal_classes.h"
#include "data/partage/vues_de_verrou.h"
#include "tests/data/suppression_interrompue.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

class SuppressionClasse : public DossierTemporaire {
 protected:
  // Three classes, each file holding a text that tells whose file it is.
  void trois_classes() {
    ecrire_octets("classes", "CP\r\nCE1\r\nCM2\r\n");
    for (int c = 1; c <= 3; ++c)
      for (const auto& f : fichiers_de_classe(c))
        if (c != 3 || f.rfind("record4", 0) != 0)  // class 3 has never played level 4
          ecrire_octets(f, f.substr(0, f.find('.')) + " de " + std::to_string(c) + "\r\n");
    d.nb_classes = 3;
    d.nom_classe[1] = "CP";
    d.nom_classe[2] = "CE1";
    d.nom_classe[3] = "CM2";
  }
  Donnees d;
};

TEST_F(SuppressionClasse, LesClassesSuivantesGardentLeursFichiersEtLaClasseSupprimeeEstMiseDeCote) {
  trois_classes();
  d.classe_courante = 2;
  ASSERT_TRUE(suppression_classe_fichiers(d).ok());

  EXPECT_EQ(d.nb_classes, 2);
  EXPECT_EQ(d.nom_classe[1], "CP");
  EXPECT_EQ(d.nom_classe[2], "CM2");
  EXPECT_EQ(d.nom_classe[3], "");
  EXPECT_EQ(d.classe_courante, 1);
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCM2\r\n");
  EXPECT_EQ(lire_octets("classe.001"), "classe de 1\r\n");
  EXPECT_EQ(lire_octets("classe.002"), "classe de 3\r\n");
  EXPECT_EQ(lire_octets("options.002"), "options de 3\r\n");
  EXPECT_EQ(lire_octets("record1.002"), "record1 de 3\r\n");
  // Class 3 had no level-4 podium: the new class 2 must not keep the deleted class's one.
  EXPECT_FALSE(lire_octets("record4.002"));
  EXPECT_EQ(lire_octets("record4.002.supprimee"), "record4 de 2\r\n");
  EXPECT_EQ(lire_octets("classe.002.supprimee"), "classe de 2\r\n");
  // Nothing is left under number 3 for a class created later.
  for (const auto& f : fichiers_de_classe(3)) EXPECT_FALSE(lire_octets(f)) << f;
}

TEST_F(SuppressionClasse, UneSecondeSuppressionNEcrasePasLaPremiere) {
  trois_classes();
  ecrire_octets("options.003.supprimee", "ancienne\r\n");
  d.classe_courante = 3;
  ASSERT_TRUE(suppression_classe_fichiers(d).ok());
  EXPECT_EQ(lire_octets("options.003.supprimee"), "ancienne\r\n");
  EXPECT_EQ(lire_octets("options.003.supprimee2"), "options de 3\r\n");
  EXPECT_EQ(lire_octets("classe.003.supprimee2"), "classe de 3\r\n");
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCE1\r\n");
}

TEST_F(SuppressionClasse, UnEchecRemetToutEnPlace) {
  trois_classes();
  // A folder where the class list should be: the list cannot be rewritten.
  std::filesystem::remove("classes");
  std::filesystem::create_directory("classes");
  const auto avant = noms_du_dossier();
  d.classe_courante = 1;
  const WriteStatus s = suppression_classe_fichiers(d);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.file, "classes");
  EXPECT_EQ(noms_du_dossier(), avant);
  EXPECT_EQ(lire_octets("classe.001"), "classe de 1\r\n");
  EXPECT_EQ(lire_octets("classe.002"), "classe de 2\r\n");
  EXPECT_EQ(d.nb_classes, 3);
  EXPECT_EQ(d.nom_classe[1], "CP");
}

// A save of another computer reads and rewrites classe.00N under the data folder's lock: files
// are not renumbered under it.
TEST_F(SuppressionClasse, UnDossierOccupeNEstPasRenumerote) {
  trois_classes();
  ecrire_octets(".verrou", "hote=salle-2\npid=5\nheure=" + std::to_string(heure_murale()) +
                               "\ncle=autre\njeton=0123456789abcdef\n");
  // Nothing is touched but this computer's note of when it first saw the lock, for its next
  // programs.
  auto avant = noms_du_dossier();
  avant.push_back(nom_de_la_vue(".verrou"));
  std::sort(avant.begin(), avant.end());
  d.classe_courante = 2;
  const WriteStatus s = suppression_classe_fichiers(d);
  EXPECT_NE(s.message().find("occupé par l'ordinateur « salle-2 »"), std::string::npos)
      << s.message();
  EXPECT_EQ(noms_du_dossier(), avant);
  EXPECT_EQ(lire_octets("classe.002"), "classe de 2\r\n");
  EXPECT_EQ(d.nb_classes, 3);
  EXPECT_EQ(d.classe_courante, 2);
  EXPECT_FALSE(mise_a_l_ecart_fichiers(3).ok());
  EXPECT_EQ(noms_du_dossier(), avant);
}

TEST_F(SuppressionClasse, LaMiseALEcartLibereUnNumero) {
  ecrire_octets("record2.004", "vieux podium\r\n");
  ASSERT_TRUE(mise_a_l_ecart_fichiers(4).ok());
  EXPECT_FALSE(lire_octets("record2.004"));
  EXPECT_EQ(lire_octets("record2.004.supprimee"), "vieux podium\r\n");
  EXPECT_TRUE(mise_a_l_ecart_fichiers(5).ok());  // nothing to move
}

// A restart after the crash sees every class whole: the deletion done (the deleted class set
// aside whole), or not begun; never a mixture.
TEST_F(SuppressionInterrompue, UnPlantageAChaqueEtapeLaisseChaqueClasseEntiere) {
  for (const int classe : {2, 4, 1}) {
    int etapes = 0;
    bool fini = false;
    for (int etape = 0; !fini; ++etape) {
      SCOPED_TRACE("classe " + std::to_string(classe) + ", tué avant l'étape " +
                   std::to_string(etape));
      fini = suppression_tuee(memoire(), classe, etape);
      auto attendues = avant;
      attendues.erase(attendues.begin() + (classe - 1));
      const auto vues = classes_entieres();
      if (vues == attendues) {
        mise_de_cote_entiere(classe);
      } else {
        EXPECT_EQ(vues, avant);
        EXPECT_EQ(etape, 0) << "only a crash before the journal is written leaves it undone";
      }
      // Back to the four classes for the next step.
      TearDown();
      SetUp();
      etapes = etape;
    }
    // Killed before each step: the journal, each rename of the first stage, the journal again,
    // each rename of the second, the class list, the removal of the journal; then not killed.
    EXPECT_EQ(etapes, classe == 4 ? 12 : classe == 2 ? 42 : 58) << classe;
  }
}

// A turn saved right after the crash, before any restart, finishes the deletion first: the
// pupils of K3 are found under K3's new number only.
TEST_F(SuppressionInterrompue, UnEnregistrementApresLePlantageTermineDAbordLaSuppression) {
  ASSERT_FALSE(suppression_tuee(memoire(), 2, 5));
  ASSERT_TRUE(lire_octets(nom_journal_classes));
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu()) << t.raison();
  EXPECT_FALSE(lire_octets(nom_journal_classes));
  EXPECT_EQ(lire_octets("classes"), "K1\r\nK3\r\nK4\r\n");
  EXPECT_EQ(lire_octets("classe.002"), contenu("classe.002", "K3"));
}

// A deleted class brought back, killed before each step: after a restart it is back whole at
// the end of the list, or still set aside whole.
TEST_F(SuppressionInterrompue, UneRestaurationTueeAChaqueEtapeLaisseChaqueClasseEntiere) {
  bool fini = false;
  for (int etape = 0; !fini; ++etape) {
    SCOPED_TRACE("tué avant l'étape " + std::to_string(etape));
    Donnees d = memoire();
    d.classe_courante = 2;
    ASSERT_TRUE(suppression_classe_fichiers(d).ok());
    const ClasseMiseALEcart mise = classes_mises_a_l_ecart().at(0);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      etape_fatale = etape;
      essai_rang_etape = 0;
      essai_avant_etape = mort_a_l_etape;
      ::_exit(restauration_classe(d, mise, "K2").ok() ? 3 : 4);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    ASSERT_NE(WEXITSTATUS(statut), 4);
    fini = WEXITSTATUS(statut) == 3;
    const auto vues = classes_entieres();
    if (vues != std::vector<std::string>{"K1", "K3", "K4", "K2"}) {
      EXPECT_EQ(vues, (std::vector<std::string>{"K1", "K3", "K4"}));
      EXPECT_EQ(etape, 0);
      mise_de_cote_entiere(2);
    }
    TearDown();
    SetUp();
  }
}

struct Panne {
  const char* nom;
  int etape;
  bool durable;      // every step from there on fails, else that step alone
  const char* etat;  // what the message says of the folder
  bool supprimee;    // the deletion is done once the folder is put in order
};

void PrintTo(const Panne& p, std::ostream* os) { *os << p.nom; }

class SuppressionEnPanne : public SuppressionInterrompue,
                           public ::testing::WithParamInterface<Panne> {};

// The message says what state the folder is in; once the disk works again, the next program
// puts it in order as the message said.
TEST_P(SuppressionEnPanne, LeMessageDitOuEnEstLeDossier) {
  const Panne p = GetParam();
  essai_rang_etape = 0;
  panne_depuis = p.etape;
  panne_seule = p.etape;
  essai_avant_etape = p.durable ? disque_en_panne : une_panne;
  Donnees d = memoire();
  d.classe_courante = 2;
  const WriteStatus s = suppression_classe_fichiers(d);
  essai_avant_etape = nullptr;
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.message().find(p.etat), std::string::npos) << s.message();
  EXPECT_NE(s.message().find("erreur d'écriture sur le disque"), std::string::npos) << s.message();
  EXPECT_EQ(d.nb_classes, 4) << "memory keeps the four classes";
  auto attendues = avant;
  if (p.supprimee) attendues.erase(attendues.begin() + 1);
  EXPECT_EQ(classes_entieres(), attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Suppression, SuppressionEnPanne,
    ::testing::Values(
        Panne{"JournalImpossible", 0, true, "Rien n'a été changé.", false},
        Panne{"PremierRenommage", 1, false, "tout a été remis en place", false},
        // Steps of deleting K2: the journal, 20 renames out of the way, the journal, 13
        // renames to the new numbers, the class list (35), the journal's removal.
        Panne{"EntreLesDeuxEtapes", 21, false, "tout a été remis en place", false},
        Panne{"DeuxiemeEtape", 25, false, "tout a été remis en place", false},
        Panne{"ListeDesClasses", 35, false, "tout a été remis en place", false},
        Panne{"DisqueEnPanneAuTroisiemeRenommage", 3, true, "terminera l'opération", true},
        Panne{"DisqueEnPanneALaDeuxiemeEtape", 25, true, "terminera l'opération", true},
        Panne{"DisqueEnPanneALaListe", 35, true, "terminera l'opération", true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(FichiersDeClasse, LaClasseDixUtiliseLeSuffixe000) {
  EXPECT_EQ(fichiers_de_classe(10),
            (std::vector<std::string>{"classe.000", "options.000", "record1.000", "record2.000",
                                      "record3.000", "record4.000", "faits.000", "epreuve.000"}));
}

// The temporary files of our savers are recognised by the data file they replace; anything else
// in the folder is never taken for one of ours.
TEST(FichiersDeClasse, NomsDeFichiersDeDonnees) {
  struct Cas {
    const char* nom;
    bool de_donnees;
  };
  for (const Cas c :
       {Cas{"classes", true}, Cas{"classe.003", true}, Cas{"options.000", true},
        Cas{"record4.009", true}, Cas{"faits.001", true}, Cas{".edition.002", true},
        Cas{"record5.001", false}, Cas{"record1.01", false}, Cas{"classe.003.supprimee", false},
        Cas{"faits", false}, Cas{"notes.txt", false}})
    EXPECT_EQ(nom_de_fichier_de_donnees(c.nom), c.de_donnees) << c.nom;
}

}  // namespace
}  // namespace vimbalo::test
