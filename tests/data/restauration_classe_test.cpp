// A deleted class brought back: its set-aside files listed with what tells them apart, then
// given the next free number with their name.

#include "data/classe/restauration_classe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/classe/suppression_classe.h"
#include "data/fichiers/cp1252.h"
#include "data/fichiers/utf8.h"
#include "data/modele/fichiers_classe.h"
#include "data/modele/nom_classe.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

namespace fs = std::filesystem;

class Restauration : public DossierTemporaire {
 protected:
  // CP, CE1, CM2; each file says whose it is.
  void trois_classes() {
    ecrire_octets("classes", "CP\r\nCE1\r\nCM2\r\n");
    for (int c = 1; c <= 3; ++c)
      for (const auto& f : fichiers_de_classe(c))
        ecrire_octets(f, f.substr(0, f.find('.')) + " de " + std::to_string(c) + "\r\n");
    ecrire_octets("classe.002",
                  "zz\r\nL\xE9"
                  "a,,2,1,0,80,12,0,0\r\nZo\xE9,,1,0,0,0,0,0,0\r\n"
                  "Tom,,1,0,0,0,0,0,0\r\nInès,,1,0,0,0,0,0,0\r\n");
    d.nb_classes = 3;
    d.nom_classe[1] = "CP";
    d.nom_classe[2] = "CE1";
    d.nom_classe[3] = "CM2";
  }
  // Deletes class `c` as the screen does: its name kept first.
  void supprimer(int c) {
    garder_nom_classe_supprimee(c, d.nom_classe[c]);
    d.classe_courante = c;
    ASSERT_TRUE(suppression_classe_fichiers(d).ok());
  }
  Donnees d;
};

TEST_F(Restauration, UneClasseSupprimeeRevientSousLeNumeroLibreAvecSonNomEtSesFichiers) {
  trois_classes();
  const std::string roster = *lire_octets("classe.002");
  supprimer(2);
  const std::vector<ClasseMiseALEcart> liste = classes_mises_a_l_ecart();
  ASSERT_EQ(liste.size(), 1u);
  const ClasseMiseALEcart& c = liste[0];
  EXPECT_EQ(c.nom, "CE1");
  EXPECT_EQ(c.numero, 2);
  EXPECT_EQ(c.fin, ".supprimee");
  EXPECT_EQ(c.nb_eleves, 4);
  EXPECT_EQ(c.premiers_prenoms, (std::vector<std::string>{"Léa", "Zoé", "Tom"}));
  EXPECT_EQ(c.fichiers.size(), fichiers_de_classe(2).size());
  EXPECT_EQ(c.fichiers.front(), "classe.002.supprimee");

  ASSERT_TRUE(restauration_classe(d, c, nom_de_restauration(d, c)).ok());
  EXPECT_EQ(d.nb_classes, 3);
  EXPECT_EQ(d.nom_classe[3], "CE1");
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCM2\r\nCE1\r\n");
  // Every file of the class, facts included, under number 3; the class that took number 2 keeps
  // its own.
  EXPECT_EQ(lire_octets("classe.003"), roster);
  for (const std::string f : {"options", "record1", "record4", "faits"})
    EXPECT_EQ(lire_octets(f + std::string(".003")), f + " de 2\r\n") << f;
  EXPECT_EQ(lire_octets("options.002"), "options de 3\r\n");
  EXPECT_TRUE(classes_mises_a_l_ecart().empty());
  EXPECT_FALSE(fs::exists("nom.002.supprimee"));
}

TEST_F(Restauration, SansNomGardeLaClasseEstConnueParSaDateEtUnNomPrisNestPasRepris) {
  trois_classes();
  d.classe_courante = 2;
  ASSERT_TRUE(suppression_classe_fichiers(d).ok());  // no name kept, as before this version
  ClasseMiseALEcart c = classes_mises_a_l_ecart().at(0);
  EXPECT_EQ(c.nom, "");
  EXPECT_GT(c.date, 0);
  EXPECT_EQ(nom_de_restauration(d, c), "Retrouvée le " + date_courte(c.date));
  c.nom = "CP";  // a class of that name exists now
  EXPECT_EQ(nom_de_restauration(d, c), "CP (2)");
}

// The name kept beside a deleted class's files may have been written by any account of the
// share: one the administration screen would refuse is not shown, and whatever name a restored
// class is given keeps that screen's rule, ranks included.
TEST_F(Restauration, UnNomGardeHorsDeLaRegleEstIllisibleEtLeNomDonneLaSuitToujours) {
  trois_classes();
  d.classe_courante = 2;
  ASSERT_TRUE(suppression_classe_fichiers(d).ok());
  const std::string trente = "Classe de madame Bérangère CM2";  // 30 letters
  ASSERT_EQ(lettres_de(trente), lettres_max_nom_classe);
  struct Cas {
    std::string garde;
    bool illisible;
  };
  for (const Cas& cas : {Cas{trente + "x", true}, Cas{"X", true}, Cas{"", true}, Cas{trente, false},
                         Cas{"CE1", false}}) {
    SCOPED_TRACE(cas.garde);
    ecrire_octets("nom.002.supprimee", utf8_to_cp1252(cas.garde) + "\r\n");
    const ClasseMiseALEcart c = classes_mises_a_l_ecart().at(0);
    EXPECT_EQ(c.nom_illisible, cas.illisible && !cas.garde.empty());
    EXPECT_EQ(c.nom, cas.illisible ? "" : cas.garde);
  }
  // Taken names: every rank keeps within the letters a class name may have.
  ClasseMiseALEcart c = classes_mises_a_l_ecart().at(0);
  for (const bool connu : {true, false}) {
    c.nom = connu ? trente : "";
    d.nb_classes = 1;
    d.nom_classe[1] = connu ? trente : "Retrouvée le " + date_courte(c.date);
    std::vector<std::string> donnes{d.nom_classe[1]};
    for (int k = 2; k <= max_classes; ++k) {
      const std::string nom = nom_de_restauration(d, c);
      EXPECT_TRUE(verdict_nom_classe(nom, donnes).ok()) << nom;
      EXPECT_EQ(nom.substr(nom.size() - 3 - std::to_string(k).size()),
                " (" + std::to_string(k) + ")");
      donnes.push_back(nom);
      d.nom_classe[static_cast<std::size_t>(++d.nb_classes)] = nom;
    }
    EXPECT_EQ(d.nom_classe[2], connu ? "Classe de madame Bérangère (2)"
                                     : "Retrouvée le " + date_courte(c.date) + " (2)");
  }
  // A name given by hand goes through the same rule.
  d.nb_classes = 2;
  const WriteStatus s = restauration_classe(d, c, trente + "x");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.reason.find("plus de 30 lettres"), std::string::npos) << s.reason;
}

TEST_F(Restauration, DeuxSuppressionsDuMemeNumeroSontDeuxClassesDistinctes) {
  trois_classes();
  supprimer(3);  // CM2, set aside as .003.supprimee
  // A new class CM1 under number 3, as the list on disk and in memory both say.
  ecrire_octets("classes", "CP\r\nCE1\r\nCM1\r\n");
  for (const auto& f : fichiers_de_classe(3)) ecrire_octets(f, "nouvelle\r\n");
  d.nom_classe[3] = "CM1";
  d.nb_classes = 3;
  supprimer(3);  // CM1, set aside as .003.supprimee2
  std::vector<std::string> noms;
  for (const ClasseMiseALEcart& c : classes_mises_a_l_ecart()) noms.push_back(c.nom + c.fin);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"CM1.supprimee2", "CM2.supprimee"}));
}

TEST_F(Restauration, UnFichierDejaAuNumeroLibreLaisseToutCommeAvant) {
  trois_classes();
  supprimer(2);
  ecrire_octets("record2.003", "reste\r\n");
  const ClasseMiseALEcart c = classes_mises_a_l_ecart().at(0);
  const WriteStatus s = restauration_classe(d, c, "CE1");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.file, "record2.003");
  EXPECT_EQ(d.nb_classes, 2);
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCM2\r\n");
  for (const std::string& f : c.fichiers) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_FALSE(fs::exists("classe.003"));
}

TEST_F(Restauration, DixClassesNenLaissentPasRevenirUneOnzieme) {
  trois_classes();
  supprimer(2);
  d.nb_classes = 10;
  const WriteStatus s = restauration_classe(d, classes_mises_a_l_ecart().at(0), "CE1");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(d.nb_classes, 10);
}

}  // namespace
}  // namespace vimbalo::test
