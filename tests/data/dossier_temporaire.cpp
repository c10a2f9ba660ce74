#include "tests/data/dossier_temporaire.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vimbalo::test {

namespace fs = std::filesystem;

void DossierTemporaire::SetUp() {
  ancien_ = fs::current_path();
  std::string modele = (fs::temp_directory_path() / "vimbalo-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(modele.data()), nullptr);
  dossier_ = modele;
  fs::current_path(dossier_);
}

void DossierTemporaire::TearDown() {
  fs::current_path(ancien_);
  std::error_code erreur;
  // A test may have made its folder read-only; give it back before removing it.
  fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add, erreur);
  fs::remove_all(dossier_, erreur);
}

void ecrire_octets(const std::string& nom, std::string_view octets) {
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  ASSERT_TRUE(f.good()) << nom;
}

std::optional<std::string> lire_octets(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream tout;
  tout << f.rdbuf();
  return tout.str();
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
