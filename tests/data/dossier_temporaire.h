#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo::test {

// Each test runs in a fresh folder of its own, made the current directory: the data folder.
class DossierTemporaire : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::filesystem::path& dossier() const { return dossier_; }

 private:
  std::filesystem::path dossier_;
  std::filesystem::path ancien_;
};

// Raw bytes of a file of the current folder, written and read without the code under test.
void ecrire_octets(const std::string& nom, std::string_view octets);
std::optional<std::string> lire_octets(const std::string& nom);
// Names in the current folder, sorted: tells a left-over temporary file.
std::vector<std::string> noms_du_dossier();

// Files larger than `octets` cannot be written while it lives: a write failure that root
// cannot bypass, unlike folder permissions.
class LimiteTailleFichier {
 public:
  explicit LimiteTailleFichier(rlim_t octets);
  ~LimiteTailleFichier();
  LimiteTailleFichier(const LimiteTailleFichier&) = delete;
  LimiteTailleFichier& operator=(const LimiteTailleFichier&) = delete;

 private:
  rlimit ancienne_{};
  void (*ancien_signal_)(int) = nullptr;
};

// Whether folder and file permissions stop this process (they do not stop root).
bool permissions_effectives();

}  // namespace vimbalo::test
