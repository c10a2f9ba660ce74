#pragma once

#include <string>

#include "data/plateforme/guet.h"

namespace vimbalo {

// Watches for a file of the data folder to be removed or renamed away by a process of this
// computer, so that a saver waiting for a lock knows at once that it was given back instead of
// finding out at its next attempt. A lock given back by another computer is not seen: the
// waiter's own attempts find it. Nothing is written to the folder. The watch itself is the
// system's (plateforme::Guet: one instance for the whole process, each object adding its
// folder's watch and removing it when destroyed).
class GuetLiberation {
 public:
  explicit GuetLiberation(const std::string& nom);
  ~GuetLiberation();
  GuetLiberation(const GuetLiberation&) = delete;
  GuetLiberation& operator=(const GuetLiberation&) = delete;

  // What plateforme::attendre_reveil waits on (on POSIX a descriptor that turns readable) when
  // something happens in the folder, -1 when the system cannot watch it (too many watches, a file
  // system that cannot tell): the waiter then only tries again now and then.
  int descripteur() const { return guet_.reveil(); }
  // Reads what happened since the last call: true when the watched name was removed or renamed
  // away (or when so much happened that the kernel dropped some of it).
  bool libere() { return guet_.libere(); }

 private:
  plateforme::Guet guet_;
};

}  // namespace vimbalo
