// The names people type, in a folder that Linux and Windows computers share: a class's or a
// pupil's name never names a file of the data folder by itself (a class's files go by its
// number), so the rules of the names are the same on both systems and refuse nothing for
// Windows' sake; where a class's name does enter a name (its archive of a new year), the name is
// made one that both systems can hold. Built and run on both systems.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/classe/nouvelle_annee.h"
#include "data/modele/nom_classe.h"
#include "data/modele/prenoms.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;

// Whether Windows refuses `nom` as a file or folder name, by its documented rules: a device name
// (with or without an extension), a trailing dot or space, a character it forbids.
bool refuse_par_windows(std::string_view nom) {
  if (nom.empty() || nom.back() == '.' || nom.back() == ' ') return true;
  for (const char c : nom)
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
      return true;
  std::string base(nom.substr(0, nom.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (auto& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* appareil : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (base == appareil) return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '0' && base[3] <= '9';
}

// A UTF-8 name as a path, and back, on either system.
fs::path chemin(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string utf8(const fs::path& p) {
  const std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
}

const std::vector<std::string> noms_hostiles{"CON",
                                             "con",
                                             "AUX",
                                             "NUL",
                                             "PRN",
                                             "COM1",
                                             "LPT9",
                                             "CM1.",
                                             "CM1 ",
                                             "CM1. . .",
                                             "CM1/CM2",
                                             "CM1\\CM2",
                                             "CE2 : A",
                                             "oui|non",
                                             "<CP>",
                                             "\"CM1\"",
                                             "CM1 ?",
                                             "CM*",
                                             "nul.txt",
                                             "Com1.001",
                                             " . ",
                                             "CP-CE1",
                                             "CM2 de Mme Müller"};

TEST(NomsEntreSystemes, LesReglesDesNomsNeDependentPasDuSysteme) {
  // Names Windows forbids as file names are good names of classes and pupils: they name no file.
  for (const char* nom : {"CON", "AUX", "NUL", "COM1", "CM1.", "CE2 : A", "oui|non"}) {
    EXPECT_TRUE(verdict_nom_classe(nom, {}).ok()) << nom;
  }
  for (const char* prenom : {"Con", "Aux", "Nul", "Léo."}) {
    EXPECT_EQ(refus_prenom(prenom, {}), std::nullopt) << prenom;
  }
}

class NomsDArchive : public test::DossierTemporaire {};

TEST_F(NomsDArchive, UnNomDeClasseDonneUneArchiveQueWindowsEtLinuxAcceptent) {
  std::vector<std::string> faites;
  for (const auto& classe : noms_hostiles) {
    const std::string nom = nom_archive("2027-06-30", classe);
    EXPECT_TRUE(nom.starts_with("2027-06-30")) << classe;
    EXPECT_FALSE(refuse_par_windows(nom)) << "« " << classe << " » donne « " << nom << " »";
    // Made here as a folder: it stands under exactly that name (nothing dropped nor changed).
    std::error_code e;
    if (fs::create_directory(chemin(nom), e)) faites.push_back(nom);
    EXPECT_FALSE(e) << nom << " : " << e.message();
  }
  std::vector<std::string> presents;
  for (const auto& entree : fs::directory_iterator("."))
    presents.push_back(utf8(entree.path().filename()));
  std::sort(presents.begin(), presents.end());
  std::sort(faites.begin(), faites.end());
  EXPECT_EQ(presents, faites);
}

}  // namespace
}  // namespace vimbalo
