#pragma once

#include <string>

namespace vimbalo {

// Watches for a file of the data folder to be removed or renamed away by a process of this
// computer (the kernel's inotify), so that a saver waiting for a lock knows at once that it was
// given back instead of finding out at its next attempt. A lock given back by another computer
// is not seen: the waiter's own attempts find it. Nothing is written to the folder.
//
// One watching instance serves the whole process and is never closed: closing one makes the
// kernel wait for all its readers to be done, often for milliseconds. Each object only adds its
// folder's watch, and removes it when destroyed.
class GuetLiberation {
 public:
  explicit GuetLiberation(const std::string& nom);
  ~GuetLiberation();
  GuetLiberation(const GuetLiberation&) = delete;
  GuetLiberation& operator=(const GuetLiberation&) = delete;

  // A descriptor that turns readable when something happens in the folder, -1 when the system
  // cannot watch it (too many watches, a file system that cannot tell): the waiter then only
  // tries again now and then.
  int descripteur() const { return wd_ < 0 ? -1 : fd_; }
  // Reads what happened since the last call: true when the watched name was removed or renamed
  // away (or when so much happened that the kernel dropped some of it).
  bool libere();

 private:
  int fd_ = -1;
  int wd_ = -1;
  std::string nom_;  // the name within its folder
};

}  // namespace vimbalo
