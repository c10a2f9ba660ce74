#include "data/partage/guet_liberation.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

namespace vimbalo {
namespace {

std::mutex garde;
int instance = -1;
pid_t instance_de = 0;       // the process that made it: a child of fork makes its own
std::map<int, int> abonnes;  // how many objects use each folder's watch

// The process's instance, made on first use; -1 when the system refuses.
int instance_du_processus() {
  if (instance >= 0 && instance_de != ::getpid()) {
    // Shared with the parent since the fork: whoever read it would take the other's events.
    ::close(instance);
    instance = -1;
    abonnes.clear();
  }
  if (instance < 0) {
    instance = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    instance_de = ::getpid();
  }
  return instance;
}

}  // namespace

GuetLiberation::GuetLiberation(const std::string& nom) {
  const auto barre = nom.rfind('/');
  const std::string dossier = barre == std::string::npos ? "." : nom.substr(0, barre + 1);
  nom_ = barre == std::string::npos ? nom : nom.substr(barre + 1);
  const std::lock_guard<std::mutex> verrou(garde);
  fd_ = instance_du_processus();
  if (fd_ < 0) return;
  wd_ = ::inotify_add_watch(fd_, dossier.c_str(), IN_DELETE | IN_MOVED_FROM | IN_ONLYDIR);
  if (wd_ < 0) return;
  if (abonnes[wd_]++ == 0) libere();  // what happened before the watch was asked for
}

GuetLiberation::~GuetLiberation() {
  if (wd_ < 0) return;
  const std::lock_guard<std::mutex> verrou(garde);
  if (instance != fd_ || instance_de != ::getpid()) return;  // made anew since
  const auto place = abonnes.find(wd_);
  if (place == abonnes.end() || --place->second > 0) return;
  abonnes.erase(place);
  ::inotify_rm_watch(fd_, wd_);
}

bool GuetLiberation::libere() {
  if (wd_ < 0) return false;
  bool vu = false;
  alignas(inotify_event) char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, tampon, sizeof tampon);
    if (n <= 0) return vu;
    for (ssize_t i = 0; i + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event evenement;
      std::memcpy(&evenement, tampon + i, sizeof evenement);
      const char* nom = tampon + i + sizeof evenement;
      if (evenement.mask & IN_Q_OVERFLOW) vu = true;
      if (evenement.wd == wd_ && evenement.len > 0 && nom_ == nom) vu = true;
      i += static_cast<ssize_t>(sizeof evenement + evenement.len);
    }
  }
}

}  // namespace vimbalo
