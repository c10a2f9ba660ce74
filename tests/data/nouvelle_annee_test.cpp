// A new school year: the class's files archived byte for byte first, then its statistics,
// podiums and facts emptied, its pupils, passwords, levels and options kept.

#include "data/nouvelle_annee.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/fichiers_classe.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

namespace fs = std::filesystem;

class NouvelleAnnee : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classes", "CP\r\nCM1 / Mme Durand\r\n");
    ecrire_octets("classe.002", roster);
    ecrire_octets("options.002", "options de 2\r\n");
    ecrire_octets("record1.002", record1);
    ecrire_octets("record3.002", "records 100% niveau 1\r\nZoé,40\r\n");
    ecrire_octets("faits.002", faits);
    ecrire_octets("classe.001", "zz\r\nPaul,,1,4,4,90,30,8,20\r\n");
  }
  const std::string roster =
      "zz\r\nL\xE9"
      "a,secret,2,3,1,80,12,7,20\r\nZo\xE9,, 3, 5, 0, 100, 40, 0, 0\r\n";
  const std::string record1 =
      "records 100% niveau 1\r\nL\xE9"
      "a,42\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n"
      "L\xE9"
      "a,12\r\n,0\r\n,0\r\n";
  const std::string faits =
      "seuil 3\r\nL\xE9"
      "a;7x8:5,4\r\nZo\xE9;6x7:2,2\r\n";
  const std::string podium_vide =
      "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n";
};

TEST_F(NouvelleAnnee, ArchiveLaClassePuisVideSesStatistiquesSesPodiumsEtSesFaits) {
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1 / Mme Durand", "2027-06-30");
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(r.archive, "archives/2027-06-30 CM1 - Mme Durand");

  // The archive holds the files as they were, and only those the class had.
  EXPECT_EQ(lire_octets(r.archive + "/classe.002"), roster);
  EXPECT_EQ(lire_octets(r.archive + "/options.002"), "options de 2\r\n");
  EXPECT_EQ(lire_octets(r.archive + "/record1.002"), record1);
  EXPECT_EQ(lire_octets(r.archive + "/faits.002"), faits);
  EXPECT_FALSE(fs::exists(r.archive + "/record2.002"));
  EXPECT_TRUE(fs::exists(r.archive + "/LISEZMOI.txt"));

  EXPECT_EQ(lire_octets("classe.002"),
            "zz\r\nL\xE9"
            "a,secret,2,0,0,0,0,0,0\r\nZo\xE9,, 3,0,0,0,0,0,0\r\n");
  EXPECT_EQ(lire_octets("options.002"), "options de 2\r\n");
  EXPECT_EQ(lire_octets("record1.002"), podium_vide);
  EXPECT_EQ(lire_octets("record3.002"), podium_vide);
  EXPECT_FALSE(fs::exists("record2.002"));  // not created
  EXPECT_EQ(lire_octets("faits.002"), "seuil 3\r\n");
  // The other class is untouched.
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nPaul,,1,4,4,90,30,8,20\r\n");
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCM1 / Mme Durand\r\n");
}

TEST_F(NouvelleAnnee, UneSecondeArchiveDuMemeJourNEcrasePasLaPremiere) {
  ASSERT_TRUE(nouvelle_annee_classe(2, "CM1", "2027-06-30").statut.ok());
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  ASSERT_TRUE(r.statut.ok());
  EXPECT_EQ(r.archive, "archives/2027-06-30 CM1 (2)");
  EXPECT_EQ(lire_octets("archives/2027-06-30 CM1/classe.002"), roster);
  EXPECT_EQ(lire_octets("archives/2027-06-30 CM1 (2)/classe.002"), lire_octets("classe.002"));
}

TEST_F(NouvelleAnnee, SansArchivePossibleRienNEstVide) {
  ecrire_octets("archives", "un fichier à la place du dossier");
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  EXPECT_FALSE(r.statut.ok());
  EXPECT_EQ(r.statut.file, "archives");
  EXPECT_EQ(lire_octets("classe.002"), roster);
  EXPECT_EQ(lire_octets("record1.002"), record1);
  EXPECT_EQ(lire_octets("faits.002"), faits);
}

TEST_F(NouvelleAnnee, UnRosterIllisibleNArreteToutAvantLArchive) {
  fs::remove("classe.002");
  fs::create_directory("classe.002");
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  EXPECT_FALSE(r.statut.ok());
  EXPECT_FALSE(fs::exists("archives"));
  EXPECT_EQ(lire_octets("record1.002"), record1);
}

TEST(NomArchive, LesCaracteresQuUnNomDeFichierNePeutTenirDeviennentDesTirets) {
  EXPECT_EQ(nom_archive("2027-06-30", "CE1: A/B \"x\"?"), "2027-06-30 CE1- A-B -x--");
  EXPECT_EQ(nom_archive("2027-06-30", ""), "2027-06-30");
  const std::string long_nom(200, 'e');
  EXPECT_LE(nom_archive("2027-06-30", long_nom).size(), 140u);
  EXPECT_EQ(faits_sans_resultats({"seuil 3", "Léa;..."}), std::vector<std::string>{"seuil 3"});
  EXPECT_EQ(faits_sans_resultats({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vimbalo::test
