// The data files written on Windows: the same bytes as on Linux, and a file that another program
// holds open on Windows is reported in plain words with nothing lost.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo {
namespace {

class DonneesWindows : public test::DossierTemporaire {};

TEST_F(DonneesWindows, UnFichierEcritALesOctetsDeLinux) {
  ASSERT_TRUE(
      write_file({"classe.001", {"zz", "Élodie,,1,0,0,0,0,0,0", "Zoé,€uro,2,1,0,0,0,0,0"}, {}})
          .ok());
  // Windows-1252, CR LF after each line, nothing else: no line end translated, no mark added.
  EXPECT_EQ(test::lire_octets("classe.001"),
            "zz\r\n\xc9lodie,,1,0,0,0,0,0,0\r\nZo\xe9,\x80uro,2,1,0,0,0,0,0\r\n");
  const FileLines relu = read_file_lines("classe.001", 1 << 20);
  ASSERT_TRUE(relu.lines);
  EXPECT_EQ(*relu.lines,
            (std::vector<std::string>{"zz", "Élodie,,1,0,0,0,0,0,0", "Zoé,€uro,2,1,0,0,0,0,0"}));
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001"}));
}

TEST_F(DonneesWindows, UnFichierOuvertParUnAutreProgrammeEstSignaleEtRienNestPerdu) {
  test::ecrire_octets("classe.001", "zz\r\nAncien,,1,0,0,0,0,0,0\r\n");
  // A spreadsheet that opened the roster, as Windows programs do, forbidding others to touch it.
  HANDLE tableur =
      ::CreateFileW(L"classe.001", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(tableur, INVALID_HANDLE_VALUE);
  const WriteStatus s = write_file({"classe.001", {"zz", "Nouveau,,1,0,0,0,0,0,0"}, {}});
  ::CloseHandle(tableur);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.message(),
            "Impossible d'écrire classe.001 : fichier ouvert par un autre programme (fermez-le, "
            "puis recommencez)");
  EXPECT_EQ(test::lire_octets("classe.001"), "zz\r\nAncien,,1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001"}));
  // Closed, the same save goes through.
  EXPECT_TRUE(write_file({"classe.001", {"zz", "Nouveau,,1,0,0,0,0,0,0"}, {}}).ok());
  EXPECT_EQ(test::lire_octets("classe.001"), "zz\r\nNouveau,,1,0,0,0,0,0,0\r\n");
}

}  // namespace
}  // namespace vimbalo
