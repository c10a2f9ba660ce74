// The wake-up watch on Linux: inotify.

#include "data/plateforme/guet.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

namespace vimbalo::plateforme {
namespace {

std::mutex garde;
int instance = -1;
pid_t instance_de = 0;       // the process that made it: a child of fork makes its own
std::map<int, int> abonnes;  // how many Guets use each folder's watch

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

struct Guet::Etat {
  int fd = -1;
  int wd = -1;
  std::string nom;  // the name within its folder
};

Guet::Guet(const std::string& dossier, const std::string& nom) : etat_(new Etat) {
  etat_->nom = nom;
  const std::lock_guard<std::mutex> verrou(garde);
  etat_->fd = instance_du_processus();
  if (etat_->fd < 0) return;
  etat_->wd =
      ::inotify_add_watch(etat_->fd, dossier.c_str(), IN_DELETE | IN_MOVED_FROM | IN_ONLYDIR);
  if (etat_->wd < 0) return;
  if (abonnes[etat_->wd]++ == 0) libere();  // what happened before the watch was asked for
}

Guet::~Guet() {
  if (etat_->wd < 0) return;
  const std::lock_guard<std::mutex> verrou(garde);
  if (instance != etat_->fd || instance_de != ::getpid()) return;  // made anew since
  const auto place = abonnes.find(etat_->wd);
  if (place == abonnes.end() || --place->second > 0) return;
  abonnes.erase(place);
  ::inotify_rm_watch(etat_->fd, etat_->wd);
}

int Guet::reveil() const { return etat_->wd < 0 ? -1 : etat_->fd; }

bool Guet::libere() {
  if (etat_->wd < 0) return false;
  bool vu = false;
  alignas(inotify_event) char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(etat_->fd, tampon, sizeof tampon);
    if (n <= 0) return vu;
    for (ssize_t i = 0; i + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event evenement;
      std::memcpy(&evenement, tampon + i, sizeof evenement);
      const char* nom = tampon + i + sizeof evenement;
      if (evenement.mask & IN_Q_OVERFLOW) vu = true;
      if (evenement.wd == etat_->wd && evenement.len > 0 && etat_->nom == nom) vu = true;
      i += static_cast<ssize_t>(sizeof evenement + evenement.len);
    }
  }
}

void attendre_reveil(int reveil, std::chrono::microseconds duree) {
  pollfd attente{reveil, POLLIN, 0};
  const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(duree);
  const timespec delai{static_cast<time_t>(secondes.count()),
                       static_cast<long>((duree - secondes).count() * 1000)};
  ::ppoll(&attente, 1, &delai, nullptr);
}

}  // namespace vimbalo::plateforme
