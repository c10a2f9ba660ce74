#include "tests/support/fichiers_bruts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/fichiers/nombres.h"

namespace vimbalo::test {

void ecrire_octets(const std::filesystem::path& nom, std::string_view octets) {
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  ASSERT_TRUE(f.good()) << nom;
}

std::optional<std::string> lire_octets(const std::filesystem::path& nom) {
  std::ifstream f(nom, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream tout;
  tout << f.rdbuf();
  return tout.str();
}

void ecrire_lignes(const std::filesystem::path& nom, const std::vector<std::string>& lignes) {
  std::string octets;
  for (const auto& l : lignes) octets += l + "\r\n";
  ecrire_octets(nom, octets);
}

std::vector<std::string> lignes_options(const Options& o) {
  std::vector<std::string> l{"Mot de passe maitre :",           o.maitre,
                             "Mot de passe enfant (oui/non) :", o.enfant,
                             "chronometre_ouinon (oui/non) :",  o.chrono};
  for (int n = 1; n <= 4; ++n) {
    l.push_back("'Nombre de multiplication par tour pour niveau " + std::to_string(n));
    l.push_back(o.nbx[static_cast<std::size_t>(n)]);
    l.push_back("'Temps de reflexion pour chaque multiplication " + std::to_string(n));
    l.push_back(o.tps[static_cast<std::size_t>(n)]);
  }
  l.push_back("Quelles tables par niveau ?");
  l.push_back("(1,2,3,4,5,6,7,8,9 1=oui, 0=non)");
  for (int n = 1; n <= 4; ++n) {
    l.push_back("niveau " + std::to_string(n));
    std::string drapeaux;
    for (int k = 1; k <= 9; ++k) {
      bool demandee = false;
      for (int t : o.tables[static_cast<std::size_t>(n)]) demandee = demandee || t == k;
      drapeaux += std::string(k > 1 ? "," : "") + (demandee ? " 1" : " 0");
    }
    l.push_back(drapeaux);
  }
  return l;
}

void ecrire_options(int classe, const Options& o) {
  ecrire_lignes("options" + suffixe_classe(classe), lignes_options(o));
}

}  // namespace vimbalo::test
