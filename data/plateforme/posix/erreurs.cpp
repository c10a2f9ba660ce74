// The reasons of failed system calls, in the words the screens show to a teacher.

#include "data/plateforme/erreurs.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace vimbalo::plateforme {

std::string raison_systeme(int code) {
  switch (code) {
    case ENOSPC:
      return "disque plein";
    case EDQUOT:
      return "quota de disque dépassé";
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
    case EREMOTEIO:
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
    case ESTALE:
      return "le fichier a disparu du serveur";
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ENOLINK:
    case ECOMM:
    case EPROTO:
      return "serveur injoignable";
    case EKEYEXPIRED:
    case ENOKEY:
    case EKEYREJECTED:
      return "connexion au serveur expirée, reconnectez-vous";
    default:
      return "erreur inattendue du système (code " + std::to_string(code) + ")";
  }
}

std::string raison_de_lecture(int code) {
  switch (code) {
    case EIO:
    case EREMOTEIO:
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

int code_systeme(const std::error_code& erreur) { return erreur.value(); }

}  // namespace vimbalo::plateforme
