#include "tests/support/limites_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "tests/support/fichiers_bruts.h"

namespace vimbalo::test {

LimiteTailleFichier::LimiteTailleFichier(rlim_t octets) {
  ::getrlimit(RLIMIT_FSIZE, &ancienne_);
  // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored, write fails.
  ancien_signal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = ancienne_;
  limite.rlim_cur = octets;
  ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichier::~LimiteTailleFichier() {
  ::setrlimit(RLIMIT_FSIZE, &ancienne_);
  std::signal(SIGXFSZ, ancien_signal_);
}

bool permissions_effectives() {
  const std::string sonde = "sonde-permissions";
  ecrire_octets(sonde, "x");
  ::chmod(sonde.c_str(), 0444);
  const int fd = ::open(sonde.c_str(), O_WRONLY);
  if (fd >= 0) ::close(fd);
  ::unlink(sonde.c_str());
  return fd < 0;
}

}  // namespace vimbalo::test
