#pragma once

#include <string>
#include <system_error>

// The system's failures as the rest of data/ sees them.
//
// Every call of this wing that can fail gives its failure back as a value, never by an exception
// and never through a global: an `int` code, 0 for none. The codes are numbered as <cerrno>
// numbers them (ENOENT, EEXIST, EACCES, ENOSPC...), whatever the system: the callers compare them
// with those names, and the tests hand such codes to the writers to stand for a failing disk. An
// implementation whose system has codes of its own translates each to the nearest <cerrno> one;
// a code that has none may be passed on as any value above 0xFFFF, which raison_systeme names by
// its number.
//
// The codes the callers look for, with what they mean when a call of this wing gives them:
//   ENOENT     the name (or a folder on its path) does not exist
//   EEXIST     creer_exclusif: something already has that name (a file, a folder, a link...)
//   EPERM      creer_exclusif on some network disks: refused while another computer creates it
//   ELOOP      ouvrir_en_lecture(Lien::refuse): a symbolic link stands at the name
//   ENOTEMPTY  renommer of a folder onto a folder that is not empty (EEXIST on some systems)
//   EINTR      never given: an interrupted call is made again
namespace vimbalo::plateforme {

// The reason of a failed call, in the words the screens show a teacher ("disque plein",
// "accès refusé", "serveur injoignable"...); for a code it does not know,
// "erreur inattendue du système (code N)".
std::string raison_systeme(int code);

// The same for a failed read: "erreur de lecture sur le disque" for an input-output error,
// "ce n'est pas un fichier" for ELOOP (a link put at the name since it was looked at),
// "lecture interrompue, à refaire" for EINTR and EAGAIN; raison_systeme's words otherwise.
std::string raison_de_lecture(int code);

// The code of a failure that the standard library reported (std::filesystem), in the numbering
// above: the error's own value on POSIX.
int code_systeme(const std::error_code& erreur);

}  // namespace vimbalo::plateforme
