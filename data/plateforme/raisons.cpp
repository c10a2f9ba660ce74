// The reasons of failed system calls, in the words the screens show a teacher: one table for every
// system, the failures being numbered as <cerrno> numbers them on each (erreurs.h). A system's own
// failures, and the codes this table does not know, are told by that system's side
// (raison_propre).

#include <cerrno>
#include <string>

#include "data/plateforme/erreurs.h"
#include "data/plateforme/raison_propre.h"

namespace vimbalo::plateforme {

std::string raison_systeme(int code) {
  switch (code) {
    case ENOSPC:
      return "disque plein";
#ifdef EDQUOT
    case EDQUOT:
#endif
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
#ifdef EREMOTEIO
    case EREMOTEIO:
#endif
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
#ifdef ESTALE
    case ESTALE:
#endif
      return "le fichier a disparu du serveur";
    case ETIMEDOUT:
#ifdef EHOSTDOWN
    case EHOSTDOWN:
#endif
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ENOLINK:
#ifdef ECOMM
    case ECOMM:
#endif
    case EPROTO:
      return "serveur injoignable";
#ifdef EKEYEXPIRED
    case EKEYEXPIRED:
#endif
#ifdef ENOKEY
    case ENOKEY:
#endif
#ifdef EKEYREJECTED
    case EKEYREJECTED:
#endif
      return "connexion au serveur expirée, reconnectez-vous";
    default:
      return raison_propre(code);
  }
}

std::string raison_de_lecture(int code) {
  switch (code) {
    case EIO:
#ifdef EREMOTEIO
    case EREMOTEIO:
#endif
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

}  // namespace vimbalo::plateforme
