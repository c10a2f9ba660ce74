// This process and this computer, on Linux.

#include "data/plateforme/processus.h"

#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <fstream>

namespace vimbalo::plateforme {
namespace {

std::string premiere_ligne(const char* chemin) {
  std::ifstream f(chemin);
  std::string ligne;
  std::getline(f, ligne);
  return ligne;
}

std::string espace_des_pid() {
  char cible[128] = {};
  const ssize_t n = ::readlink("/proc/self/ns/pid", cible, sizeof cible - 1);
  return n > 0 ? std::string(cible, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

long numero_de_processus() { return static_cast<long>(::getpid()); }

bool processus_vivant(long pid) {
  if (pid <= 0 || pid > INT_MAX) return false;
  // EPERM: it runs, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string nom_de_l_ordinateur() {
  char nom[HOST_NAME_MAX + 1] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0) return {};
  return nom;
}

std::string marque_du_demarrage() {
  const std::string demarrage = premiere_ligne("/proc/sys/kernel/random/boot_id");
  const std::string espace = espace_des_pid();
  if (demarrage.empty() || espace.empty()) return {};
  return demarrage + "/" + espace;
}

std::optional<std::uint64_t> hasard_du_systeme() {
  std::uint64_t valeur = 0;
  if (::getrandom(&valeur, sizeof valeur, 0) != static_cast<ssize_t>(sizeof valeur))
    return std::nullopt;
  return valeur;
}

std::optional<std::tm> heure_locale(long long secondes) {
  const std::time_t t = static_cast<std::time_t>(secondes);
  std::tm local{};
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  return local;
}

}  // namespace vimbalo::plateforme
