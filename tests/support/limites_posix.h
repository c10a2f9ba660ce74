#pragma once

#include <sys/resource.h>

namespace vimbalo::test {

// Files larger than `octets` cannot be written while it lives: a write failure that root
// cannot bypass, unlike folder permissions.
class LimiteTailleFichier {
 public:
  explicit LimiteTailleFichier(rlim_t octets);
  ~LimiteTailleFichier();
  LimiteTailleFichier(const LimiteTailleFichier&) = delete;
  LimiteTailleFichier& operator=(const LimiteTailleFichier&) = delete;

 private:
  rlimit ancienne_{};
  void (*ancien_signal_)(int) = nullptr;
};

// Whether folder and file permissions stop this process (they do not stop root).
bool permissions_effectives();

}  // namespace vimbalo::test
