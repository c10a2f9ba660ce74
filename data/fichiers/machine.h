#pragma once

#include <string>

namespace vimbalo {

// Who this process is, for the files it leaves in a data folder that other computers may share.
struct Identite {
  std::string hote;  // the host name, as a person reads it ("salle-info-3")
  // The host name, the boot and the process-id namespace together: two computers cloned from one
  // image share a host name, two containers on one computer share it and may share process ids,
  // but none of them shares this key. Empty when the system cannot tell.
  std::string cle;
  long pid = 0;
};

// This process, now (the process id is read afresh: a child of fork has its own).
Identite identite_locale();

// Whether a process of this machine with that id still runs. A process of another machine is
// never known to be gone: callers check the key first.
bool processus_vivant(long pid);

// Eight hexadecimal digits of a hash of the key: short enough for a file name.
std::string cle_courte(const std::string& cle);

// A random hexadecimal text of 16 digits, different in every process and every call.
std::string jeton_aleatoire();

// Seconds since the epoch, by this computer's clock.
long long heure_murale();

}  // namespace vimbalo
