#include "results/export_csv.h"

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
      "7;Hors niveau;2;50;30;2;5;20",
      "",
      "Moyenne niveau 1;;1;40;42;0;0;0",
      "Moyenne niveau 2;;3;85;65;1;23;48",
      "Moyenne niveau 3;;0;0;0;0;0;0",
      "Moyenne niveau 4;;0;0;0;0;0;0",
      // Over the two players of each game; the pupil outside the levels enters the sums only.
      "Moyenne classe;;3;88;68;3;28;68",
  };
  EXPECT_EQ(l, attendu);
}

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
