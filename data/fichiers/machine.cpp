#include "data/fichiers/machine.h"

#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

namespace vimbalo {
namespace {

std::string nom_d_hote() {
  char nom[HOST_NAME_MAX + 1] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0') return "ordinateur";
  return nom;
}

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

std::string cle_de_la_machine(const std::string& hote) {
  const std::string demarrage = premiere_ligne("/proc/sys/kernel/random/boot_id");
  const std::string espace = espace_des_pid();
  if (demarrage.empty() || espace.empty()) return {};
  return hote + "/" + demarrage + "/" + espace;
}

std::string hexadecimal(std::uint64_t valeur, int chiffres) {
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(valeur));
  return std::string(texte + 16 - chiffres);
}

}  // namespace

Identite identite_locale() {
  // The host and the key do not change while the program runs; fork keeps both.
  static const std::string hote = nom_d_hote();
  static const std::string cle = cle_de_la_machine(hote);
  return {hote, cle, static_cast<long>(::getpid())};
}

bool processus_vivant(long pid) {
  if (pid <= 0 || pid > INT_MAX) return false;
  // EPERM: it runs, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string cle_courte(const std::string& cle) {
  // FNV-1a: stable from one run and one computer to the next, unlike std::hash.
  std::uint64_t h = 1469598103934665603ULL;
  for (const unsigned char c : cle) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return hexadecimal(h, 8);
}

std::string jeton_aleatoire() {
  std::uint64_t valeur = 0;
  if (::getrandom(&valeur, sizeof valeur, 0) != static_cast<ssize_t>(sizeof valeur)) {
    // No kernel randomness: the clock and the process id still differ between savers.
    std::random_device source;
    valeur =
        (static_cast<std::uint64_t>(source()) << 32) ^ source() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(::getpid());
  }
  return hexadecimal(valeur, 16);
}

long long heure_murale() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace vimbalo
