// Reading a list of pupils from a file a teacher made: encodings, separators, headers, and every
// line refused with its number and reason.

#include "data/import_eleves.h"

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
            "Léa;1\n"         // 2 added
            "\n"              // 3 empty
            ";2\n"            // 4 no first name
            "Paul;1\n"        // 5 already in the class
            "Léa;2\n"         // 6 twice in the file
            "Zoé;5\n"         // 7 level out of range
            "Ch✓loé;1\n"      // 8 a character Windows-1252 cannot hold
            "\"Jo, Al\";1\n"  // 9 a comma: the roster's separator
            "léa;1\n",        // 10 another first name: case counts, as "Valider" counts it
            "UTF-8",
            ';',
            {"2:Léa:1", "10:léa:1"},
            {"3:ligne vide", "4:pas de prénom sur cette ligne", "5:déjà dans la classe",
             "6:deux fois dans le fichier (déjà ligne 2)", "7:niveau « 5 » : le niveau va de 1 à 4",
             "8:le caractère « ✓ » ne peut pas être enregistré",
             "9:un prénom ne peut pas contenir de virgule"}}),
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

TEST(Import, LesEntetesSontLusSansAccentNiCasse) {
  EXPECT_EQ(forme_simple("Prénom de l’Élève"), "prenom de l'eleve");
  EXPECT_EQ(forme_simple("ŒUVRE ÇA ÿ"), "oeuvre ca y");
}

}  // namespace
}  // namespace vimbalo::test
