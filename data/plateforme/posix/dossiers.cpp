// The environment and the account's home folder, on POSIX.

#include "data/plateforme/dossiers.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vimbalo::plateforme {

std::optional<std::string> variable_d_environnement(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (!valeur) return std::nullopt;
  return std::string(valeur);
}

std::optional<std::string> dossier_personnel() {
  const passwd* compte = ::getpwuid(::getuid());
  if (!compte || !compte->pw_dir || !*compte->pw_dir) return std::nullopt;
  return std::string(compte->pw_dir);
}

std::vector<std::string> arguments_du_programme(int argc, char** argv) {
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}

}  // namespace vimbalo::plateforme
