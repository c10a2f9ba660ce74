#include "tests/support/dossier_temporaire.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <system_error>

namespace vimbalo::test {

namespace fs = std::filesystem;

DossierCourantTemporaire::DossierCourantTemporaire() : ancien_(fs::current_path()) {
  // A name nobody has: made only if free, another drawn otherwise.
  std::random_device hasard;
  const fs::path temporaire = fs::temp_directory_path();
  for (int essai = 0; essai < 100 && dossier_.empty(); ++essai) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "vimbalo-test-%08x%08x", hasard(), hasard());
    if (fs::create_directory(temporaire / nom)) dossier_ = temporaire / nom;
  }
  if (dossier_.empty())
    throw fs::filesystem_error("create_directory", temporaire,
                               std::make_error_code(std::errc::file_exists));
  fs::current_path(dossier_);
}

DossierCourantTemporaire::~DossierCourantTemporaire() {
  std::error_code erreur;
  fs::current_path(ancien_, erreur);
  // A test may have made its folder read-only; give it back before removing it.
  fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, erreur);
  fs::remove_all(dossier_, erreur);
}

std::vector<std::string> noms_du_dossier() {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(fs::current_path()))
    noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

}  // namespace vimbalo::test
