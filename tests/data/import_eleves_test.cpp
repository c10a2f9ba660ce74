// Reading a list of pupils from a file a teacher made: encodings, separators, headers, and every
// line refused with its number and reason.

#include "data/classe/import_eleves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vimbalo::test {
namespace {

// What a file gives, in a form a table of cases can state: "ligne:prénom:niveau" per pupil
// added, "ligne:raison" per line refused.
struct Vu {
  std::vector<std::string> ajouts;
  std::vector<std::string> refus;
};

Vu vu(const AnalyseImport& a) {
  Vu v;
  for (const EleveImporte& e : a.ajouts)
    v.ajouts.push_back(std::to_string(e.ligne) + ":" + e.prenom + ":" + e.niveau);
  for (const LigneRefusee& r : a.refusees)
    v.refus.push_back(std::to_string(r.ligne) + ":" + r.raison);
  return v;
}

struct Cas {
  const char* nom;
  std::string octets;
  std::string encodage;
  char separateur;
  std::vector<std::string> ajouts;
  std::vector<std::string> refus = {};
};

class FichierImporte : public ::testing::TestWithParam<Cas> {};

TEST_P(FichierImporte, DonneSesElevesEtSesRefus) {
  const Cas& c = GetParam();
  const AnalyseImport a = analyse_import(c.octets, {"Paul"}, 30);
  EXPECT_EQ(a.refus, "");
  EXPECT_EQ(a.encodage, c.encodage);
  EXPECT_EQ(a.separateur, c.separateur);
  const Vu v = vu(a);
  EXPECT_EQ(v.ajouts, c.ajouts);
  EXPECT_EQ(v.refus, c.refus);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FichierImporte,
    ::testing::Values(
        Cas{"liste_utf8_lf", "Léa\nZoé\n", "UTF-8", 0, {"1:Léa:1", "2:Zoé:1"}},
        Cas{"liste_utf8_bom_crlf",
            "\xEF\xBB\xBFLéa\r\nZoé\r\n",
            "UTF-8 avec marque d'ordre",
            0,
            {"1:Léa:1", "2:Zoé:1"}},
        Cas{"liste_windows_1252_cr",
            "L\xE9"
            "a\rZo\xE9\rNo\xEBl",
            "Windows-1252",
            0,
            {"1:Léa:1", "2:Zoé:1", "3:Noël:1"}},
        Cas{"liste_utf16", std::string("\xFF\xFEL\0\xE9\0a\0\n\0", 10), "UTF-16", 0, {"1:Léa:1"}},
        Cas{"liste_avec_entete", "Prénom\nLéa\n", "UTF-8", 0, {"2:Léa:1"}},
        Cas{"point_virgule_niveau",
            "Nom;Prénom;Niveau\nMartin;Léa;2\nDurand;Zoé;\n",
            "UTF-8",
            ';',
            {"2:Léa:2", "3:Zoé:1"}},
        Cas{"virgule_entete_majuscules_sans_accent",
            "NOM,PRENOM,NIVEAU\r\nMartin,Léa,4\r\n",
            "UTF-8",
            ',',
            {"2:Léa:4"}},
        Cas{"tabulation_entete_longue",
            "Prénom de l'élève\tNiveau (1 à 4)\nLéa\t3\n",
            "UTF-8",
            '\t',
            {"2:Léa:3"}},
        Cas{"apostrophe_typographique_windows_1252",
            "Pr\xE9nom de l\x92\xE9l\xE8ve;Classe\nL\xE9"
            "a;CE1\n",
            "Windows-1252",
            ';',
            {"2:Léa:1"}},
        Cas{"guillemets_et_blancs",
            "\"Nom\";\"Prénom\"\n\"Martin\";\"  Jean Paul \"\n",
            "UTF-8",
            ';',
            {"2:Jean Paul:1"}},
        Cas{"guillemets_autour_du_separateur",
            "Prénom,Nom\n\"Léa\",\"Martin, dit \"\"le grand\"\"\"\n",
            "UTF-8",
            ',',
            {"2:Léa:1"}},
        Cas{"chaque_refus",
            "Prénom;Niveau\n"
            "Léa;1\n"                     // 2 added
            "\n"                          // 3 blank: skipped, not refused
            ";2\n"                        // 4 no first name
            "Paul;1\n"                    // 5 already in the class
            "Léa;2\n"                     // 6 twice in the file
            "Zoé;5\n"                     // 7 level out of range
            "Ch✓loé;1\n"                  // 8 a character Windows-1252 cannot hold
            "\"Jo, Al\";1\n"              // 9 a comma: the roster's separator
            "léa;1\n"                     // 10 Léa again: case does not tell two pupils apart
            "PAUL;1\n"                    // 11 nor in the class
            "Marie-Charlotte-Agathe;1\n"  // 12 22 letters
            "Tom\x07;1\n"                 // 13 a control character
            "Ana\xC2\xADis;1\n"           // 14 a soft hyphen, invisible
            "Théo;1\n",                   // 15 added
            "UTF-8",
            ';',
            {"2:Léa:1", "15:Théo:1"},
            {"4:pas de prénom sur cette ligne", "5:déjà dans la classe",
             "6:deux fois dans le fichier (déjà ligne 2)", "7:niveau « 5 » : le niveau va de 1 à 4",
             "8:le caractère « ✓ » ne peut pas être enregistré",
             "9:un prénom ne peut pas contenir de virgule",
             "10:deux fois dans le fichier (déjà ligne 2)", "11:déjà dans la classe",
             "12:un prénom ne peut pas dépasser 20 lettres",
             "13:ce prénom contient un caractère invisible : retapez-le",
             "14:ce prénom contient un caractère invisible : retapez-le"}},
        Cas{"une_colonne_guillemets_et_entete",
            "\"Élèves\"\n\"Lucas\"\n\"Jean \"\"JB\"\"\"\n",
            "UTF-8",
            0,
            {"2:Lucas:1", "3:Jean \"JB\":1"}},
        Cas{"une_colonne_entete_puis_noms_qui_lui_ressemblent",
            "Prénom\nÉlève 1\nÉlève 2\n",
            "UTF-8",
            0,
            {"2:Élève 1:1", "3:Élève 2:1"}},
        Cas{"une_colonne_nom_prenom",
            "NOM Prénom\r\nMARTIN Lucas\r\nDA SILVA Inès\r\nLucas M.\r\nN'DIAYE Awa\r\n",
            "UTF-8",
            0,
            {"2:Lucas:1", "3:Inès:1", "4:Lucas M.:1", "5:Awa:1"}},
        Cas{"une_colonne_prenom_puis_nom_en_capitales",
            "Lucas MARTIN\nJean Paul\nMarie DE LA TOUR\n",
            "UTF-8",
            0,
            {"1:Lucas:1", "2:Jean Paul:1", "3:Marie:1"}},
        Cas{"apostrophes_droite_et_typographique",
            "N'Golo\nN’Golo\nn’golo\n",
            "UTF-8",
            0,
            {"1:N'Golo:1"},
            {"2:deux fois dans le fichier (déjà ligne 1)",
             "3:deux fois dans le fichier (déjà ligne 1)"}},
        Cas{"titre_puis_entete_et_rangees_vides",
            "Liste des élèves — CE2 A;;\r\n;;\r\nNom;Prénom;Niveau\r\nMartin;Léa;2\r\n;;\r\n"
            "  ; ;\r\nDurand;Zoé;3\r\n",
            "UTF-8",
            ';',
            {"4:Léa:2", "7:Zoé:3"}}),
    [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

TEST(Import, AuDelaDeTrenteElevesChaqueLigneEstRefusee) {
  std::vector<std::string> classe;
  for (int i = 1; i <= 27; ++i) classe.push_back("E" + std::to_string(i));
  const AnalyseImport a = analyse_import("A\nB\nC\nD\nE\n", classe, 30);
  const Vu v = vu(a);
  EXPECT_EQ(v.ajouts, (std::vector<std::string>{"1:A:1", "2:B:1", "3:C:1"}));
  EXPECT_EQ(v.refus, (std::vector<std::string>{"4:au-delà de 30 élèves : la classe est pleine",
                                               "5:au-delà de 30 élèves : la classe est pleine"}));
}

TEST(Import, UnFichierSansRienAPrendreDitPourquoi) {
  for (const std::string& octets :
       {std::string(), std::string("\r\n \r\n"), std::string("Nom;Classe\nMartin;CP\n"),
        std::string("L\0a\n", 4)}) {
    const AnalyseImport a = analyse_import(octets, {}, 30);
    EXPECT_NE(a.refus, "") << octets;
    EXPECT_TRUE(a.ajouts.empty()) << octets;
  }
  EXPECT_NE(analyse_import("Nom;Classe\n", {}, 30).refus.find("« Prénom »"), std::string::npos);
}

// The school register's export: school years in «Niveau», a surname column; two Lucas and a
// Paul already in the class are told apart by the start of the surname.
TEST(Import, AnneesScolairesEtPrenomsEnDouble) {
  const AnalyseImport a = analyse_import(
      "Nom élève;Prénom élève;Date naissance;Sexe;Niveau;Classe\r\n"
      "MARTIN;Lucas;12/03/2017;M;CE2;CE2-CM1\r\n"
      "DURAND;Lucas;05/11/2016;M;CM1;CE2-CM1\r\n"
      "MOREAU;Emma;01/02/2017;F;ce2;CE2-CM1\r\n"
      "MARCHAND;Emma;01/06/2017;F;CE2;CE2-CM1\r\n"
      "ROUX;Paul;09/09/2016;M;CM1;CE2-CM1\r\n"
      "MARTIN;Lucas;12/03/2017;M;CE2;CE2-CM1\r\n"
      ";;;;;\r\n",
      {"Paul"}, 30);
  EXPECT_EQ(a.colonne_prenom, "Prénom élève");
  EXPECT_EQ(a.colonne_nom, "Nom élève");
  EXPECT_EQ(a.colonne_niveau, "Niveau");
  EXPECT_EQ(a.lignes_vides, 1);
  const Vu v = vu(a);
  EXPECT_EQ(v.ajouts, (std::vector<std::string>{"2:Lucas M.:1", "3:Lucas D.:1", "4:Emma Mo.:1",
                                                "5:Emma Ma.:1", "6:Paul R.:1"}));
  EXPECT_EQ(v.refus, (std::vector<std::string>{"7:deux fois dans le fichier (déjà ligne 2)"}));
  ASSERT_EQ(a.annees.size(), 2u);
  EXPECT_EQ(a.annees[0].valeur, "CE2");
  EXPECT_EQ(a.annees[0].nb_eleves, 3);
  EXPECT_EQ(a.annees[1].valeur, "CM1");
  EXPECT_EQ(a.annees[1].nb_eleves, 2);
  EXPECT_EQ(a.ajouts[2].annee, 0);  // «ce2» is «CE2»
  EXPECT_EQ(a.ajouts[0].remarque, "deux « Lucas » : initiale du nom");
  EXPECT_EQ(a.ajouts[3].remarque, "deux « Emma » : début du nom");
  EXPECT_EQ(a.ajouts[4].remarque, "« Paul » déjà en classe : initiale du nom");

  // The teacher gives CM1 the level 3 and leaves Emma Ma. out.
  AnalyseImport choisi = a;
  choisi.annees[1].niveau = "3";
  std::vector<std::string> gardes;
  for (const EleveImporte& e : eleves_gardes(choisi, {true, true, true, false, true}))
    gardes.push_back(e.prenom + ":" + e.niveau);
  EXPECT_EQ(gardes,
            (std::vector<std::string>{"Lucas M.:1", "Lucas D.:3", "Emma Mo.:1", "Paul R.:3"}));
}

// Titles above the header, in lists and in tables, are skipped and said; blank lines are
// counted, never refused.
TEST(Import, TitresEtLignesVides) {
  struct CasTitre {
    std::string octets;
    std::vector<std::string> titres;
    int vides;
    std::vector<std::string> ajouts;
  };
  for (const CasTitre& c : {
           CasTitre{
               "Liste des élèves\nPrénom\n\nLéa\n;;\n", {"1:Liste des élèves"}, 2, {"4:Léa:1"}},
           CasTitre{"Liste des élèves\r\nNom;Prénom\r\nMartin;Léa\r\n,\r\n",
                    {"1:Liste des élèves"},
                    1,
                    {"3:Léa:1"}},
           CasTitre{"\n\nCE2 A;\nClasse de Mme Roux;;\nNom;Prénom\nMartin;Léa\n",
                    {"3:CE2 A", "4:Classe de Mme Roux"},
                    2,
                    {"6:Léa:1"}},
       }) {
    const AnalyseImport a = analyse_import(c.octets, {}, 30);
    std::vector<std::string> titres;
    for (const LigneDeTitre& t : a.titres)
      titres.push_back(std::to_string(t.ligne) + ":" + t.texte);
    EXPECT_EQ(titres, c.titres) << c.octets;
    EXPECT_EQ(a.lignes_vides, c.vides) << c.octets;
    EXPECT_EQ(vu(a).ajouts, c.ajouts) << c.octets;
    EXPECT_EQ(vu(a).refus, std::vector<std::string>{}) << c.octets;
  }
}

TEST(Import, LesEntetesSontLusSansAccentNiCasse) {
  EXPECT_EQ(forme_simple("Prénom de l’Élève"), "prenom de l'eleve");
  EXPECT_EQ(forme_simple("ŒUVRE ÇA ÿ"), "oeuvre ca y");
}

}  // namespace
}  // namespace vimbalo::test
