#include "data/fichiers/machine.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>

#include "data/plateforme/processus.h"

namespace vimbalo {
namespace {

std::string nom_d_hote() {
  std::string nom = plateforme::nom_de_l_ordinateur();
  return nom.empty() ? "ordinateur" : nom;
}

std::string cle_de_la_machine(const std::string& hote) {
  const std::string demarrage = plateforme::marque_du_demarrage();
  if (demarrage.empty()) return {};
  return hote + "/" + demarrage;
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
  return {hote, cle, plateforme::numero_de_processus()};
}

bool processus_vivant(long pid) { return plateforme::processus_vivant(pid); }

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
  const std::optional<std::uint64_t> du_systeme = plateforme::hasard_du_systeme();
  std::uint64_t valeur = du_systeme.value_or(0);
  if (!du_systeme) {
    // No randomness from the system: the clock and the process id still differ between savers.
    std::random_device source;
    valeur =
        (static_cast<std::uint64_t>(source()) << 32) ^ source() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(plateforme::numero_de_processus());
  }
  return hexadecimal(valeur, 16);
}

long long heure_murale() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace vimbalo
