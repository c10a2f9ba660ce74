#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A test in a folder of its own writes and reads its files raw.
#include "tests/support/fichiers_bruts.h"

namespace vimbalo::test {

// A fresh folder of its own, made the current directory while this object lives: the data folder
// of one test or benchmark. On destruction the previous current directory comes back and the
// folder goes, even one a test made read-only. Throws when the folder cannot be made.
class DossierCourantTemporaire {
 public:
  DossierCourantTemporaire();
  ~DossierCourantTemporaire();
  DossierCourantTemporaire(const DossierCourantTemporaire&) = delete;
  DossierCourantTemporaire& operator=(const DossierCourantTemporaire&) = delete;
  const std::filesystem::path& chemin() const { return dossier_; }

 private:
  std::filesystem::path ancien_;
  std::filesystem::path dossier_;
};

// Each test runs in a fresh folder of its own, made the current directory: the data folder.
class DossierTemporaire : public ::testing::Test {
 protected:
  void SetUp() override { dossier_.emplace(); }
  void TearDown() override { dossier_.reset(); }
  const std::filesystem::path& dossier() const { return dossier_->chemin(); }

 private:
  std::optional<DossierCourantTemporaire> dossier_;
};

// Names in the current folder, sorted: tells a left-over temporary file.
std::vector<std::string> noms_du_dossier();

}  // namespace vimbalo::test
