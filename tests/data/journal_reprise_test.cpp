// The journal of the classes found by the next program: finished, or set aside when it cannot
// be, and never undone by a program that lost the folder's lock meanwhile.

#include <cstdio>
#include <optional>
#include <utility>

#include "data/classe/restauration_classe.h"
#include "data/modele/fichiers_classe.h"
#include "tests/data/suppression_interrompue.h"

namespace vimbalo::test {
namespace {

// A journal that is not one (cut by hand, garbage, another program's file at its name) is never
// guessed at nor run, and never stops a start: it is set aside under a name of its own, the
// classes are read as they are, and the teacher is told once which file it was.
TEST_F(SuppressionInterrompue, UnJournalIllisibleEstMisDeCoteSansArreterLaLecture) {
  for (const char* contenu :
       {"n'importe quoi\r\n", "Vimbalo : journal des classes\r\netape 2\r\nclasse.001\r\n",
        "Vimbalo : journal des classes\r\netape 1\r\na\r\nb\r\n"}) {
    SCOPED_TRACE(contenu);
    ecrire_octets(nom_journal_classes, contenu);
    auto avant = noms_du_dossier();
    Donnees r;
    const LectureClasses l = initialisation_classes(r);
    EXPECT_EQ(l.etat, EtatClasses::lue) << l.status.message();
    EXPECT_EQ(r.nb_classes, 4);
    const auto apres = noms_du_dossier();
    ASSERT_EQ(apres.size(), avant.size());
    std::string mis_de_cote;
    for (const auto& nom : apres)
      if (nom.rfind(debut_journal_mis_de_cote, 0) == 0) mis_de_cote = nom;
    ASSERT_FALSE(mis_de_cote.empty());
    EXPECT_EQ(lire_octets(mis_de_cote), contenu);
    const auto avis = avis_journal_mis_de_cote();
    ASSERT_TRUE(avis);
    EXPECT_NE(avis->find("\n" + mis_de_cote + "\n"), std::string::npos) << *avis;
    EXPECT_NE(avis->find("il faudra peut-être refaire cette opération"), std::string::npos);
    EXPECT_FALSE(avis_journal_mis_de_cote()) << "told once";
    std::remove(mis_de_cote.c_str());
  }
}

// A journal whose plan can never be finished (a rename onto a name another file has) is set
// aside after what it could do; one that a failing disk stops stays for the next program, and
// the classes are read meanwhile, the teacher told why nothing can be saved.
TEST_F(SuppressionInterrompue, UnJournalImpossibleEstMisDeCoteUnDisqueEnPanneLeGarde) {
  ecrire_octets(nom_journal_classes,
                "Vimbalo : journal des classes\r\netape 1\r\nclasse.001\r\nclasse.002\r\n"
                "classes -\r\n");
  EXPECT_EQ(classes_entieres(), avant);
  EXPECT_FALSE(lire_octets(nom_journal_classes));
  auto avis = avis_journal_mis_de_cote();
  ASSERT_TRUE(avis);
  EXPECT_NE(avis->find("ne peut pas être terminé (Impossible d'écrire classe.002 : ce nom est "
                       "déjà pris)"),
            std::string::npos)
      << *avis;
  for (const auto& nom : noms_du_dossier())
    if (nom.rfind(debut_journal_mis_de_cote, 0) == 0) std::remove(nom.c_str());

  ASSERT_FALSE(suppression_tuee(memoire(), 2, 5));
  essai_rang_etape = 0;
  panne_depuis = 0;
  essai_avant_etape = disque_en_panne;
  Donnees r;
  const LectureClasses l = initialisation_classes(r);
  EXPECT_EQ(l.etat, EtatClasses::lue);
  EXPECT_EQ(r.nb_classes, 4);
  avis = avis_journal_mis_de_cote();
  ASSERT_TRUE(avis);
  EXPECT_NE(avis->find("n'a pas pu être terminée"), std::string::npos) << *avis;
  EXPECT_NE(avis->find("rien ne peut être enregistré"), std::string::npos) << *avis;
  EXPECT_TRUE(lire_octets(nom_journal_classes));
  EXPECT_FALSE(verrou_du_dossier_en_ordre().tenu()) << "no save before the journal is finished";
  essai_avant_etape = nullptr;
  EXPECT_EQ(classes_entieres(), (std::vector<std::string>{"K1", "K3", "K4"}));
  mise_de_cote_entiere(2);
}

// Every file of the folder with its bytes: what tells that nothing at all was done.
std::vector<std::pair<std::string, std::string>> photo_du_dossier() {
  std::vector<std::pair<std::string, std::string>> photo;
  for (const auto& nom : noms_du_dossier()) photo.emplace_back(nom, lire_octets(nom).value_or(""));
  return photo;
}

std::vector<std::pair<std::string, std::string>> photo_apres_reprise;

// Frozen before step `rang` past the lock's time limit: another computer takes the folder over
// (as it does a stale lock), which finishes the journal, and gives it back; then the frozen
// program goes on.
int rang_du_gel = -1;
int gel_et_reprise(int rang) {
  if (rang != rang_du_gel) return 0;
  essai_avant_etape = nullptr;
  ::unlink(nom_verrou_dossier);
  {
    TentativeVerrou autre = verrou_du_dossier_en_ordre();
    EXPECT_TRUE(autre.tenu()) << autre.raison();
  }
  EXPECT_FALSE(lire_octets(nom_journal_classes));
  photo_apres_reprise = photo_du_dossier();
  return 0;
}

// A deletion or a restore frozen at any step while another computer finished its journal: once
// thawed it changes nothing more, undoes nothing, and says the other computer finished it.
TEST_F(SuppressionInterrompue, UnProgrammeGeleQuiReprendNeDefaitRienDeCeQuUnAutreATermine) {
  for (const bool restauration : {false, true}) {
    bool fini = false;
    for (int rang = 0; !fini; ++rang) {
      SCOPED_TRACE(std::string(restauration ? "restauration" : "suppression") +
                   ", gelée avant l'étape " + std::to_string(rang));
      Donnees d = memoire();
      d.classe_courante = 2;
      std::optional<ClasseMiseALEcart> mise;
      if (restauration) {
        ASSERT_TRUE(suppression_classe_fichiers(d).ok());
        mise = classes_mises_a_l_ecart().at(0);
      }
      photo_apres_reprise.clear();
      essai_rang_etape = 0;
      rang_du_gel = rang;
      essai_avant_etape = gel_et_reprise;
      const WriteStatus s =
          restauration ? restauration_classe(d, *mise, "K2") : suppression_classe_fichiers(d);
      essai_avant_etape = nullptr;
      fini = photo_apres_reprise.empty();
      if (fini) {
        EXPECT_TRUE(s.ok()) << s.message();
        // Every step was tried: their number grows with the files of a class (n).
        const int n = static_cast<int>(fichiers_de_classe(1).size());
        EXPECT_EQ(rang, restauration ? n + 3 : 5 * n + 2);
        TearDown();
        SetUp();
        break;
      }
      EXPECT_EQ(photo_du_dossier(), photo_apres_reprise) << "nothing done after the thaw";
      if (!s.ok()) {
        EXPECT_EQ(s.message().find("Rien n'a été changé : tout a été remis"), std::string::npos)
            << s.message();
        const bool dit_ailleurs =
            s.message().find("Un autre ordinateur a repris le dossier des données") !=
            std::string::npos;
        EXPECT_EQ(dit_ailleurs, rang > 0) << s.message();
      }
      // Frozen before its journal was written, the operation is not done; after, it is done
      // once, by the other computer.
      auto attendues = avant;
      if (restauration || rang > 0) attendues.erase(attendues.begin() + 1);
      if (restauration && rang > 0) attendues.push_back("K2");
      EXPECT_EQ(classes_entieres(), attendues);
      if (!restauration && rang > 0) mise_de_cote_entiere(2);
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
}  // namespace vimbalo::test
