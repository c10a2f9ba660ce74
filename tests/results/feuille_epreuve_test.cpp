// The sheets of «L'épreuve»: the class's scores per check, dated, with the class's median, and a
// pupil's answers; the class sheet as the export writes it.

#include <gtest/gtest.h>

#include "results/feuille_epreuve.h"

namespace vimbalo {
namespace {

FichierEpreuve fichier() {
  return epreuve_de_lignes({
                               "Vimbalo epreuve 1",
                               "ouverture,2027-01-02 14:05:33,3,6,3,789,7x8 9x7 6x8,fermee",
                               "ouverture,2027-03-09 10:00:00,2,5,0,23,2x3 4x2,ouverte",
                               "Léa,2027-01-02 14:05:33,fini,7x8=56/23 9x7=T 6x8=48/31",
                               "Tom,2027-01-02 14:05:33,pas_fini,7x8=54/12",
                               "Paul,2027-01-02 14:05:33,fini,7x8=56/10 9x7=63/9 6x8=48/8",
                               "Léa,2027-03-09 10:00:00,fini,2x3=6/12 4x2=8/40",
                           })
      .fichier;
}

TEST(FeuilleEpreuve, LaClasseParEpreuveDateeEtSaMediane) {
  const FeuilleClasseEpreuve f = feuille_classe_epreuve(fichier(), {"Paul", "Léa", "Tom", "Zoé"});
  EXPECT_EQ(f.dates, (std::vector<std::string>{"02/01/2027", "09/03/2027"}));
  ASSERT_EQ(f.lignes.size(), 4u);
  EXPECT_EQ(f.lignes[0].scores, (std::vector<std::string>{"3/3", ""}));
  EXPECT_EQ(f.lignes[1].scores, (std::vector<std::string>{"2/3", "2/2"}));
  EXPECT_EQ(f.lignes[2].scores, (std::vector<std::string>{"0/3 (pas fini)", ""}));
  EXPECT_EQ(f.lignes[3].scores, (std::vector<std::string>{"", ""}));
  // 0, 2, 3 for the first; 2 alone for the second.
  EXPECT_EQ(f.medianes, (std::vector<std::string>{"2", "2"}));
  const FeuilleClasseEpreuve deux = feuille_classe_epreuve(fichier(), {"Paul", "Léa"});
  EXPECT_EQ(deux.medianes.front(), "2,5");

  EXPECT_EQ(lignes_csv_epreuves(fichier(), {"Paul", "Léa", "Tom", "=Zoé"}),
            "\r\nL'épreuve\r\n"
            "Prénom;02/01/2027 (sur 3);09/03/2027 (sur 2)\r\n"
            "Paul;3;\r\n"
            "Léa;2;2\r\n"
            "Tom;0 (pas fini);\r\n"
            "'=Zoé;;\r\n"
            "Médiane de la classe;2;2\r\n");
  EXPECT_EQ(lignes_csv_epreuves(FichierEpreuve{}, {"Paul"}), "") << "no check, no section";
}

TEST(FeuilleEpreuve, LEleveSesReponsesEtSesEpreuvesDAvant) {
  const FeuilleEleveEpreuve lea = feuille_eleve_epreuve(fichier(), "Léa");
  EXPECT_EQ(lea.date, "09/03/2027");
  EXPECT_EQ(lea.score, "2/2");
  ASSERT_EQ(lea.lignes.size(), 2u);
  EXPECT_EQ(lea.lignes[0].question, "2 × 3");
  EXPECT_EQ(lea.lignes[0].reponse, "6");
  EXPECT_TRUE(lea.lignes[0].juste);
  EXPECT_EQ(lea.lignes[1].temps, "4,0 s");
  EXPECT_EQ(lea.avant, (std::vector<std::string>{"02/01/2027 : 2/3"}));

  const FeuilleEleveEpreuve tom = feuille_eleve_epreuve(fichier(), "Tom");
  ASSERT_EQ(tom.lignes.size(), 1u);
  EXPECT_FALSE(tom.lignes[0].juste);
  EXPECT_EQ(tom.score, "0/3 (pas fini)");
  EXPECT_EQ(feuille_eleve_epreuve(fichier(), "Zoé").date, "") << "no check taken";
}

}  // namespace
}  // namespace vimbalo
