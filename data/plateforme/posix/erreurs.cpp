// The reasons POSIX alone gives (none today beyond the shared table), and failures of the
// standard library in the shared numbering.

#include <string>
#include <system_error>

#include "data/plateforme/erreurs.h"
#include "data/plateforme/raison_propre.h"

namespace vimbalo::plateforme {

std::string raison_propre(int code) {
  return "erreur inattendue du système (code " + std::to_string(code) + ")";
}

int code_systeme(const std::error_code& erreur) { return erreur.value(); }

}  // namespace vimbalo::plateforme
