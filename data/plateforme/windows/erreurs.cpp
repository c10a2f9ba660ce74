// Windows' own failures in the words the screens show a teacher (a file another program holds
// open, a name Windows forbids); the failures every system shares are told by raisons.cpp.

#include "data/plateforme/erreurs.h"
#include "data/plateforme/raison_propre.h"

#include <cerrno>

#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {
namespace {

// A Windows error that has no <cerrno> counterpart (see windows_commun.h).
std::string raison_windows(DWORD erreur) {
  switch (erreur) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return "fichier ouvert par un autre programme (fermez-le, puis recommencez)";
    case ERROR_INVALID_NAME:
      return "nom de fichier refusé par Windows";
    case windows::erreur_quota_depasse:
      return "quota de disque dépassé";
    case ERROR_LOGON_FAILURE:
    case ERROR_SESSION_CREDENTIAL_CONFLICT:
      return "connexion au serveur expirée, reconnectez-vous";
    case ERROR_NO_UNICODE_TRANSLATION:
      return "nom de fichier illisible";
    default:
      return "erreur inattendue du système (code " + std::to_string(erreur) + ")";
  }
}

}  // namespace

std::string raison_propre(int code) {
  if (code >= windows::base_windows)
    return raison_windows(static_cast<DWORD>(code - windows::base_windows));
  if (code == EILSEQ) return "nom de fichier illisible";
  return "erreur inattendue du système (code " + std::to_string(code) + ")";
}

int code_systeme(const std::error_code& erreur) {
  if (!erreur) return 0;
  // std::filesystem on Windows reports the system's own errors; <cerrno> ones otherwise.
  if (erreur.category() == std::system_category())
    return windows::code_de(static_cast<DWORD>(erreur.value()));
  return erreur.value();
}

}  // namespace vimbalo::plateforme
