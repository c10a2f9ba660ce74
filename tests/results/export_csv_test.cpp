#include "results/export_csv.h"
#include "results/export_faits.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vimbalo {
namespace {

std::vector<std::string> lignes(const std::string& csv) {
  std::vector<std::string> l;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = csv.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    l.push_back(csv.substr(debut, fin - debut));
  EXPECT_EQ(debut, csv.size()) << "every line ends with CR LF";
  return l;
}

TEST(ExportCsv, UneLigneParEleveDansLOrdreDuGraphiquePuisLesMoyennes) {
  Donnees d;
  // prénom, niveau, parties 100, parties multi, moyenne 100, temps 100, moyenne multi, temps
  const std::vector<std::array<const char*, 8>> eleves{
      {"Zoé", " 2", " 3", " 1", " 85", " 65", " 23", " 48"},
      {"Paul", " 1", " 1", " 0", " 40", " 42", " 0", " 0"},
      {"Anne;Marie \"Nini\"", " 2", " 0", " 0", " 0", " 0", " 0", " 0"},
      {"Hors niveau", " 7", " 2", " 2", " 50", " 30", " 5", " 20"},
  };
  d.nb_eleves = static_cast<int>(eleves.size());
  for (std::size_t i = 1; i <= eleves.size(); ++i) {
    const auto& e = eleves[i - 1];
    d.prenom[i] = e[0];
    d.niveau_eleve[i] = e[1];
    d.nb_parties_100[i] = e[2];
    d.nb_parties_multi[i] = e[3];
    d.moyenne_100[i] = e[4];
    d.temps_100[i] = e[5];
    d.moyenne_multi[i] = e[6];
    d.temps_multi[i] = e[7];
  }
  statistiques_classe s;
  recherche_maxima(d, s);
  calcul_moyennes(d, s);

  const std::string csv = contenu_csv(d, s);
  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 byte-order mark first";
  const std::vector<std::string> l = lignes(csv.substr(3));
  const std::vector<std::string> attendu{
      "Niveau;Prénom;Parties au 100 %;Réussite moyenne au 100 % (%);Temps moyen au 100 % (s);"
      "Parties au Multi Maxi;Multiplications moyennes au Multi Maxi;Temps moyen au Multi Maxi "
      "(s)",
      "1;Paul;1;40;42;0;0;0",
      "2;Zoé;3;85;65;1;23;48",
      "2;\"Anne;Marie \"\"Nini\"\"\";0;0;0;0;0;0",
      "",
      "Moyenne niveau 1;;1;40;42;0;0;0",
      "Moyenne niveau 2;;3;85;65;1;23;48",
      "Moyenne niveau 3;;0;0;0;0;0;0",
      "Moyenne niveau 4;;0;0;0;0;0;0",
      // Over the players of each game; the pupil outside the levels, like the chart, leaves him
      // out.
      "Moyenne classe;;2;62;54;1;23;48",
  };
  EXPECT_EQ(l, attendu);
}

// A first name a spreadsheet would take for a formula is written after an apostrophe, the
// spreadsheets' mark of a text; the roster keeps the name as typed.
struct CasFormule {
  const char* prenom;
  const char* cellule;
};

void PrintTo(const CasFormule& c, std::ostream* os) { *os << "« " << c.prenom << " »"; }

class PrenomFormule : public ::testing::TestWithParam<CasFormule> {};

TEST_P(PrenomFormule, EstEcritCommeUnTexte) {
  Donnees d;
  d.nb_eleves = 1;
  d.prenom[1] = GetParam().prenom;
  d.niveau_eleve[1] = " 1";
  statistiques_classe s;
  recherche_maxima(d, s);
  calcul_moyennes(d, s);
  const std::vector<std::string> l = lignes(contenu_csv(d, s).substr(3));
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[1], std::string("1;") + GetParam().cellule + ";0;0;0;0;0;0");
  EXPECT_EQ(d.prenom[1], GetParam().prenom);

  // The same cell in the rows of the multiplications that follow.
  FichierFaits faits;
  FaitsEleve e;
  e.prenom = GetParam().prenom;
  e.fait(7, 8).ajouter({IssueEssai::faux, 0}, 20261224);
  faits.lignes.push_back({{}, std::move(e)});
  const std::string rangs = lignes_csv_faits(d, faits);
  EXPECT_NE(rangs.find("\r\n" + std::string(GetParam().cellule) + ";7 x 8;1;0;faux;pas sue\r\n"),
            std::string::npos)
      << rangs;
}

INSTANTIATE_TEST_SUITE_P(
    Cellules, PrenomFormule,
    ::testing::Values(CasFormule{"=2+3", "'=2+3"}, CasFormule{"+33 6", "'+33 6"},
                      CasFormule{"-Léa", "'-Léa"}, CasFormule{"@SOMME(A1)", "'@SOMME(A1)"},
                      CasFormule{"\tLéa", "'\tLéa"},
                      // A carriage return also needs the quotes: the apostrophe goes inside.
                      CasFormule{"\rLéa", "\"'\rLéa\""}, CasFormule{"=A1;B1", "\"'=A1;B1\""},
                      // Inside the name, those characters are harmless.
                      CasFormule{"Léa=2", "Léa=2"}, CasFormule{"Jean-Paul", "Jean-Paul"},
                      CasFormule{" =2", " =2"}));

TEST(ExportCsv, ClasseVide) {
  Donnees d;
  statistiques_classe s;
  recherche_maxima(d, s);
  calcul_moyennes(d, s);
  const std::vector<std::string> l = lignes(contenu_csv(d, s).substr(3));
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[6], "Moyenne classe;;0;0;0;0;0;0");
}

}  // namespace
}  // namespace vimbalo
