#include "tests/support/dossier_temporaire.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace vimbalo::test {

namespace fs = std::filesystem;

DossierCourantTemporaire::DossierCourantTemporaire() : ancien_(fs::current_path()) {
  std::string modele = (fs::temp_directory_path() / "vimbalo-test-XXXXXX").string();
  if (::mkdtemp(modele.data()) == nullptr)
    throw fs::filesystem_error("mkdtemp", modele, std::error_code(errno, std::generic_category()));
  dossier_ = modele;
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

LimiteTailleFichier::LimiteTailleFichier(rlim_t octets) {
  ::getrlimit(RLIMIT_FSIZE, &ancienne_);
  // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored, write fails.
  ancien_signal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = ancienne_;
  limite.rlim_cur = octets;
  ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichier::~LimiteTailleFichier() {
  ::setrlimit(RLIMIT_FSIZE, &ancienne_);
  std::signal(SIGXFSZ, ancien_signal_);
}

bool permissions_effectives() {
  const std::string sonde = "sonde-permissions";
  ecrire_octets(sonde, "x");
  ::chmod(sonde.c_str(), 0444);
  const int fd = ::open(sonde.c_str(), O_WRONLY);
  if (fd >= 0) ::close(fd);
  ::unlink(sonde.c_str());
  return fd < 0;
}

}  // namespace vimbalo::test
