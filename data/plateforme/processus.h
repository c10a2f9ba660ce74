#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

// This process and the computer it runs on.
namespace vimbalo::plateforme {

// This process's id, read afresh at each call (a child of fork has its own).
long numero_de_processus();

// Whether a process of this computer with that id still runs, under whatever account (a process
// that this account may not signal runs all the same). False for an id that no process can have
// (0 or less, or too large).
bool processus_vivant(long pid);

// The computer's name as the system gives it (the host name, "salle-info-3"), "" when it gives
// none. Not cleaned: the caller makes it fit a file name or a message.
std::string nom_de_l_ordinateur();

// What tells this running system from any other that shares its name: two computers cloned from
// one image, two containers of one computer, which may reuse each other's process ids. On Linux
// "<boot id>/<process-id namespace>" ("0f3c…-…/pid:[4026531836]"), read from /proc. "" when the
// system cannot tell: the caller then never takes a process of the same name for one of its own.
std::string marque_du_demarrage();

// 64 bits from the system's source of randomness, nullopt when it gives none (the caller then
// mixes what it has: a clock, the process id).
std::optional<std::uint64_t> hasard_du_systeme();

// The local time (this computer's time zone) of `secondes` since the epoch, as localtime_r
// gives it; nullopt when the system cannot convert it.
std::optional<std::tm> heure_locale(long long secondes);

}  // namespace vimbalo::plateforme
