// Deleting a class: the later classes' files follow their classes, the deleted class's files are
// kept aside, and a failure leaves everything as it was.

#include "data/suppression_classe.h"

#include <filesystem>

#include "data/machine.h"
#include "data/nombres.h"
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
  const auto avant = noms_du_dossier();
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

TEST(FichiersDeClasse, LaClasseDixUtiliseLeSuffixe000) {
  EXPECT_EQ(fichiers_de_classe(10),
            (std::vector<std::string>{"classe.000", "options.000", "record1.000", "record2.000",
                                      "record3.000", "record4.000", "faits.000"}));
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
