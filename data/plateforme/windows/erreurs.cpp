// The system's failures in the words the screens show a teacher: the same words as on POSIX for
// the same failure, and Windows' own for what only Windows meets (a file another program holds
// open, a name Windows forbids).

#include "data/plateforme/erreurs.h"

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

std::string raison_systeme(int code) {
  if (code >= windows::base_windows)
    return raison_windows(static_cast<DWORD>(code - windows::base_windows));
  switch (code) {
    case ENOSPC:
      return "disque plein";
    case EACCES:
    case EPERM:
      return "accès refusé";
    case EROFS:
      return "disque protégé en écriture";
    case EFBIG:
    case EOVERFLOW:
      return "fichier trop grand";
    case ENOENT:
    case ENOTDIR:
      return "dossier introuvable";
    case EISDIR:
      return "un dossier porte ce nom";
    case EEXIST:
    case ENOTEMPTY:
      return "un autre fichier ou dossier porte déjà ce nom";
    case ELOOP:
      return "un lien symbolique porte ce nom";
    case EBUSY:
    case ETXTBSY:
      return "fichier verrouillé";
    case ENOLCK:
      return "le disque refuse de verrouiller le fichier";
    case EIO:
      return "erreur d'écriture sur le disque";
    case ENAMETOOLONG:
      return "nom trop long";
    case EMFILE:
    case ENFILE:
      return "trop de fichiers ouverts";
    case ENOMEM:
      return "mémoire insuffisante";
    case EMLINK:
      return "trop de fichiers dans le dossier";
    case EXDEV:
      return "le fichier temporaire est sur un autre disque";
    case EINTR:
    case EAGAIN:
      return "écriture interrompue, à refaire";
    case ENODEV:
    case ENXIO:
      return "ce nom désigne un périphérique, pas un fichier";
    case EOPNOTSUPP:
    case EINVAL:
    case ENOSYS:
      return "opération refusée par ce disque";
    case EBADF:
    case EFAULT:
    case EPIPE:
      return "erreur interne du programme";
    case EILSEQ:
      return "nom de fichier illisible";
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ENOLINK:
    case EPROTO:
      return "serveur injoignable";
    default:
      return "erreur inattendue du système (code " + std::to_string(code) + ")";
  }
}

std::string raison_de_lecture(int code) {
  switch (code) {
    case EIO:
      return "erreur de lecture sur le disque";
    case ELOOP:  // a link put there since it was looked at, opened without following it
      return "ce n'est pas un fichier";
    case EINTR:
    case EAGAIN:
      return "lecture interrompue, à refaire";
    default:
      return raison_systeme(code);
  }
}

int code_systeme(const std::error_code& erreur) {
  if (!erreur) return 0;
  // std::filesystem on Windows reports the system's own errors; <cerrno> ones otherwise.
  if (erreur.category() == std::system_category())
    return windows::code_de(static_cast<DWORD>(erreur.value()));
  return erreur.value();
}

}  // namespace vimbalo::plateforme
