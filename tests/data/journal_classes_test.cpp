// The journal of the classes runs nothing but renames among a class's own files: every name in it
// is checked, and a journal with one name of anything else is set aside whole, never run.

#include "data/partage/journal_classes.h"

#include <unistd.h>

#include <filesystem>

#include "data/classe/liste_classes.h"
#include "data/fichiers/ecriture_atomique.h"
#include "data/modele/fichiers_classe.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

struct CasNom {
  const char* nom;
  int classe;  // 0: not a name of a class's files
  FormeNom forme = FormeNom::fichier;
};

const std::string tmp = ".0123456789abcdef.tmp";

TEST(FamilleDeClasse, SeulsLesNomsDesFichiersDUneClasseEnSont) {
  const std::vector<CasNom> cas{
      {"classe.001", 1},
      {"record4.003", 3},
      {"faits.000", 10},  // class 10
      {"options.009", 9},
      {"faits.002.supprimee", 2, FormeNom::mis_a_l_ecart},
      {"faits.002.supprimee2", 2, FormeNom::mis_a_l_ecart},
      {"record1.000.supprimee17", 10, FormeNom::mis_a_l_ecart},
      {"nom.002.supprimee", 2, FormeNom::mis_a_l_ecart},
      {"nom.002.supprimee3", 2, FormeNom::mis_a_l_ecart},
      {".classe.002.deplacement", 2, FormeNom::en_deplacement},
      {".classe.002.deplacement4", 2, FormeNom::en_deplacement},
      {".classe.002.salle-3-1a2b3c4d.812.0123456789abcdef.tmp", 2, FormeNom::temporaire},
      {".faits.000.a-00000000.1.ffffffffffffffff.tmp", 10, FormeNom::temporaire},
      // Anything else.
      {"", 0},
      {"/etc/passwd", 0},
      {"/home/maitresse/.config/autostart/classe.001", 0},
      {"../classe.001", 0},
      {"./classe.001", 0},
      {"classe.001/..", 0},
      {"sous/classe.001", 0},
      {"..\\classe.001", 0},
      {"classe.001\\", 0},
      {"..", 0},
      {"classes", 0},
      {".verrou", 0},
      {".journal_classes", 0},
      {".edition.001", 0},
      {"devoir.txt", 0},
      {"classe.011", 0},
      {"classe.01", 0},
      {"classe.0001", 0},
      {"record5.001", 0},
      {"nom.002", 0},
      {".nom.002.deplacement", 0},
      {"classe.001.supprimee1", 0},
      {"classe.001.supprimee0", 0},
      {"classe.001.supprimee02", 0},
      {"classe.001.supprimeex", 0},
      {"classe.001.supprimee/../../x", 0},
      {"classe.002.deplacement", 0},  // a moving name is hidden
      {".classe.002.deplacement1", 0},
      {".classe.002.supprimee", 0},
      {".classe.002.salle 3-1a2b3c4d.812.0123456789abcdef.tmp", 0},  // a space
      {".classe.002.salle/3-1a2b3c4d.812.0123456789abcdef.tmp", 0},
      {".classe.002.salle-3-1a2b3c4.812.0123456789abcdef.tmp", 0},   // a key of 7 digits
      {".classe.002.salle-3-1A2B3C4D.812.0123456789abcdef.tmp", 0},  // capitals
      {".classe.002.salle-3-1a2b3c4d.812.0123456789abcde.tmp", 0},   // 15 random digits
      {".classe.002.salle-3-1a2b3c4d.8x2.0123456789abcdef.tmp", 0},
      {".classe.002.salle-3-1a2b3c4d..0123456789abcdef.tmp", 0},
      {".classe.002.-1a2b3c4d.812.0123456789abcdef.tmp", 0},  // no host
      {".classe.002.salle-3-1a2b3c4d.812.0123456789abcdef", 0},
      {".classe.002.salle-3-1a2b3c4d.812.0123456789abcdef.tmp/x", 0},
      {"..classe.002.salle-3-1a2b3c4d.812.0123456789abcdef.tmp", 0},
      {".classes.salle-3-1a2b3c4d.812.0123456789abcdef.tmp", 0},  // the class list's own
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto f = famille_de_classe(c.nom);
    ASSERT_EQ(f.has_value(), c.classe != 0);
    if (!f) continue;
    EXPECT_EQ(f->classe, c.classe);
    EXPECT_EQ(f->forme, c.forme);
  }
  // The temporary names the writers make are the moving names the journal accepts.
  for (const int classe : {1, 10})
    for (const auto& fichier : fichiers_de_classe(classe)) {
      const auto f = famille_de_classe(nom_temporaire_unique(fichier));
      ASSERT_TRUE(f) << nom_temporaire_unique(fichier);
      EXPECT_EQ(f->forme, FormeNom::temporaire);
      EXPECT_EQ(f->fichier, fichier);
    }
  EXPECT_TRUE(nom_temporaire_de(nom_temporaire_unique("classes"), "classes"));
}

// A folder of two classes, and beside it a folder that is not the data folder's.
class JournalHostile : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    std::filesystem::create_directory("ailleurs");
    ailleurs = std::filesystem::absolute("ailleurs").string();
    std::filesystem::create_directory("donnees");
    std::filesystem::current_path("donnees");
    ecrire_octets("classes", "CP\r\nCE1\r\n");
    ecrire_octets("classe.001", "CP\r\n");
    ecrire_octets("classe.002", "CE1\r\n");
    ecrire_octets("faits.001", "faits du CP\r\n");
    ecrire_octets("devoir.txt", "le fichier d'un élève\r\n");
  }
  void TearDown() override {
    std::filesystem::current_path("..");
    DossierTemporaire::TearDown();
  }
  std::string ailleurs;
};

struct CasJournal {
  const char* quoi;
  std::string lignes;  // after the first line, each ended by CR LF
};

std::string journal(const std::vector<std::string>& lignes) {
  std::string j = "Vimbalo : journal des classes\r\n";
  for (const auto& l : lignes) j += l + "\r\n";
  return j;
}

TEST_F(JournalHostile, UnSeulNomHorsDesFichiersDesClassesFaitRefuserToutLeJournal) {
  const std::string dehors = ailleurs + "/vimbalo.desktop";
  const std::string t2 = ".classe.002.salle-3-1a2b3c4d.812" + tmp;
  const std::vector<std::pair<const char*, std::vector<std::string>>> cas{
      {"absolu", {"etape 1", "devoir.txt", dehors, "classes -"}},
      {"absolu, dans une seconde étape",
       {"etape 1", "classe.002", "classe.002.supprimee", "etape 1", "devoir.txt", dehors,
        "classes -"}},
      {"vers le dossier parent", {"etape 1", "devoir.txt", "../ailleurs/x", "classes -"}},
      {"depuis le dossier parent", {"etape 1", "../ailleurs/y", "classe.003", "classes -"}},
      {"un fichier de classe vers un autre dossier",
       {"etape 1", "classe.001", "../ailleurs/classe.001", "classes -"}},
      {"une barre de Windows", {"etape 1", "classe.001", "..\\classe.001", "classes -"}},
      {"le fichier d'un élève vers une classe",
       {"etape 1", "devoir.txt", "classe.003", "classes -"}},
      {"le verrou", {"etape 1", ".verrou", "classe.003", "classes -"}},
      {"la liste des classes", {"etape 1", "classes", "classe.003", "classes -"}},
      {"un autre fichier de classe", {"etape 1", "classe.001", "faits.003", "classes -"}},
      {"deux fois le même nom",
       {"etape 2", "classe.001", "classe.003", "classe.002", "classe.003", "classes -"}},
      {"un remplacement qui n'est pas un nom d'attente",
       {"remplace 1", "devoir.txt", "classe.001", "classes -"}},
      {"un remplacement d'un autre fichier", {"remplace 1", t2, "classe.001", "classes -"}},
      {"un remplacement du verrou",
       {"remplace 1", "..verrou.salle-3-1a2b3c4d.812" + tmp, ".verrou", "classes -"}},
      {"un remplacement vers l'extérieur", {"remplace 1", t2, dehors, "classes -"}},
      {"un nom de classe trop long",
       {"etape 1", "classe.002", "classe.002.supprimee", "classes 1",
        "Une classe au nom bien trop long pour l'écran"}},
      {"un nom de classe d'une lettre", {"classes 2", "CP", "X"}},
      {"deux classes du même nom", {"classes 2", "CP", "CP"}},
      {"une liste vide", {"classes 0"}},
      {"onze classes",
       {"classes 11", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11"}},
      {"des lignes en trop", {"classes -", "etape 1"}},
      {"sans liste des classes", {"etape 1", "classe.002", "classe.002.supprimee"}},
  };
  for (const auto& [quoi, lignes] : cas) {
    SCOPED_TRACE(quoi);
    ecrire_octets(nom_journal_classes, journal(lignes));
    ecrire_octets(t2, "CE1 nouveau\r\n");
    const auto avant = noms_du_dossier();
    {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      ASSERT_TRUE(t.tenu()) << t.raison();
    }
    EXPECT_TRUE(std::filesystem::is_empty(ailleurs));
    EXPECT_EQ(lire_octets("classes"), "CP\r\nCE1\r\n");
    EXPECT_EQ(lire_octets("classe.001"), "CP\r\n");
    EXPECT_EQ(lire_octets("classe.002"), "CE1\r\n");
    EXPECT_EQ(lire_octets("devoir.txt"), "le fichier d'un élève\r\n");
    // Only the journal's name changed.
    std::vector<std::string> apres;
    std::string mis_de_cote;
    for (const auto& nom : noms_du_dossier()) {
      if (nom.rfind(debut_journal_mis_de_cote, 0) == 0)
        mis_de_cote = nom;
      else
        apres.push_back(nom);
    }
    auto attendus = avant;
    std::erase(attendus, std::string(nom_journal_classes));
    EXPECT_EQ(apres, attendus);
    ASSERT_FALSE(mis_de_cote.empty());
    EXPECT_EQ(lire_octets(mis_de_cote), journal(lignes));
    const auto avis = avis_journal_mis_de_cote();
    ASSERT_TRUE(avis);
    EXPECT_NE(avis->find(mis_de_cote), std::string::npos);
    std::filesystem::remove(mis_de_cote);
  }
}

// Something else than a journal at its name: a folder, a link out of the data folder, a file too
// big to be one. Set aside as it is, whatever it is, and the link's target left alone.
TEST_F(JournalHostile, CeQuiNEstPasUnFichierDeJournalEstMisDeCoteTelQuel) {
  const std::string cible = ailleurs + "/secret";
  ecrire_octets(cible, "Vimbalo : journal des classes\r\nclasses -\r\n");
  for (const int cas : {0, 1, 2}) {
    SCOPED_TRACE(cas);
    if (cas == 0) std::filesystem::create_directory(nom_journal_classes);
    if (cas == 1) std::filesystem::create_symlink(cible, nom_journal_classes);
    if (cas == 2)
      ecrire_octets(nom_journal_classes,
                    journal({"classes -"}) + std::string(std::size_t{2} << 20, '\n'));
    {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      ASSERT_TRUE(t.tenu()) << t.raison();
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nom_journal_classes)));
    std::string mis_de_cote;
    for (const auto& nom : noms_du_dossier())
      if (nom.rfind(debut_journal_mis_de_cote, 0) == 0) mis_de_cote = nom;
    ASSERT_FALSE(mis_de_cote.empty());
    const auto etat = std::filesystem::symlink_status(mis_de_cote).type();
    EXPECT_EQ(etat, cas == 0   ? std::filesystem::file_type::directory
                    : cas == 1 ? std::filesystem::file_type::symlink
                               : std::filesystem::file_type::regular);
    EXPECT_EQ(lire_octets(cible), "Vimbalo : journal des classes\r\nclasses -\r\n");
    ASSERT_TRUE(avis_journal_mis_de_cote());
    std::filesystem::remove(mis_de_cote);
  }
}

// Another account's journal that this one may not read (made with a narrow umask): set aside
// all the same, never a reason not to start. Root reads it anyway: run as another user.
TEST_F(JournalHostile, UnJournalQueCeCompteNePeutPasLireEstMisDeCote) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ecrire_octets(nom_journal_classes, journal({"classes -"}));
  std::filesystem::permissions(nom_journal_classes, std::filesystem::perms::none);
  {
    TentativeVerrou t = verrou_du_dossier_en_ordre();
    ASSERT_TRUE(t.tenu()) << t.raison();
  }
  EXPECT_FALSE(std::filesystem::exists(nom_journal_classes));
  const auto avis = avis_journal_mis_de_cote();
  ASSERT_TRUE(avis);
  EXPECT_NE(avis->find("ne peut pas être lu (accès refusé)"), std::string::npos) << *avis;
  for (const auto& nom : noms_du_dossier())
    if (nom.rfind(debut_journal_mis_de_cote, 0) == 0)
      std::filesystem::permissions(nom, std::filesystem::perms::owner_all);
}

// A journal of a class's own names runs, set-aside, moving and temporary names included.
TEST_F(JournalHostile, UnJournalDesFichiersDesClassesEstTermine) {
  const std::string t2 = ".classe.002.salle-3-1a2b3c4d.812" + tmp;
  const std::string tc = ".classes.salle-3-1a2b3c4d.812" + tmp;
  ecrire_octets(t2, "CE1 nouveau\r\n");
  ecrire_octets(tc, "CP\r\nCE1\r\nCM1\r\n");
  ecrire_octets(nom_journal_classes,
                journal({"etape 1", "faits.001", ".faits.001.deplacement", "etape 1",
                         ".faits.001.deplacement", "faits.000", "remplace 2", t2, "classe.002", tc,
                         "classes", "classes -"}));
  {
    TentativeVerrou t = verrou_du_dossier_en_ordre();
    ASSERT_TRUE(t.tenu()) << t.raison();
  }
  EXPECT_FALSE(avis_journal_mis_de_cote());
  EXPECT_EQ(lire_octets("faits.000"), "faits du CP\r\n");
  EXPECT_EQ(lire_octets("classe.002"), "CE1 nouveau\r\n");
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCE1\r\nCM1\r\n");
  EXPECT_EQ(noms_du_dossier(), (std::vector<std::string>{"classe.001", "classe.002", "classes",
                                                         "devoir.txt", "faits.000"}));
}

}  // namespace
}  // namespace vimbalo::test
