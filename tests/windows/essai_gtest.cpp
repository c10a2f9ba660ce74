// GoogleTest built for Windows, run under wine: the few behaviours of the C++ runtime that the
// data folder's files rely on, checked where they differ from POSIX most easily.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

class DossierEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* essai = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = fs::temp_directory_path() / (std::string("vimbalo-essai-") + essai->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  static void ecrire(const fs::path& chemin, const std::string& octets) {
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    flux << octets;
  }
  static std::string lire(const fs::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
  }

  fs::path dossier_;
};

// CR LF and Windows-1252 bytes (é = E9, œ = 9C) go through binary streams untouched: no text
// mode translation doubling the CR or dropping the CTRL-Z.
TEST_F(DossierEssai, OctetsIntacts) {
  const std::string octets = "classe,CE2\r\nJos\xE9,c\x9Cur\r\n\x1A\r\n";
  ecrire(dossier_ / "liste.txt", octets);
  EXPECT_EQ(lire(dossier_ / "liste.txt"), octets);
  EXPECT_EQ(fs::file_size(dossier_ / "liste.txt"), octets.size());
}

// Renaming over an existing file replaces it, as the atomic writes need.
TEST_F(DossierEssai, RenommageRemplace) {
  ecrire(dossier_ / "eleves.txt", "ancien\r\n");
  ecrire(dossier_ / "eleves.tmp", "nouveau\r\n");
  fs::rename(dossier_ / "eleves.tmp", dossier_ / "eleves.txt");
  EXPECT_EQ(lire(dossier_ / "eleves.txt"), "nouveau\r\n");
  EXPECT_FALSE(fs::exists(dossier_ / "eleves.tmp"));
}

// Names with accents reach the file system in UTF-16 and come back the same.
TEST_F(DossierEssai, NomsAccentues) {
  const fs::path nom = fs::u8path(u8"Élodie Cœur.txt");
  ecrire(dossier_ / nom, "x");
  std::vector<std::string> vus;
  for (const auto& entree : fs::directory_iterator(dossier_)) {
    const auto u8 = entree.path().filename().u8string();
    vus.emplace_back(u8.begin(), u8.end());
  }
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0], "\xC3\x89lodie C\xC5\x93ur.txt");
}

// The POSIX-threads runtime: threads start, join, and see each other's writes.
TEST(Fils, CompteurPartage) {
  std::atomic<int> compteur{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < 4; ++i) {
    fils.emplace_back([&compteur] {
      for (int j = 0; j < 1000; ++j) compteur.fetch_add(1);
    });
  }
  for (auto& f : fils) f.join();
  EXPECT_EQ(compteur.load(), 4000);
}

}  // namespace
