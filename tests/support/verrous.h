#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "data/fichiers/machine.h"
#include "data/partage/verrou.h"

namespace vimbalo::test {

// A lock file as another computer (or another Vimbalo) leaves it.
inline std::string texte_verrou(const std::string& hote, long pid, long long heure,
                                const std::string& cle,
                                const std::string& jeton = "0123456789abcdef") {
  return "hote=" + hote + "\npid=" + std::to_string(pid) + "\nheure=" + std::to_string(heure) +
         "\ncle=" + cle + "\njeton=" + jeton + "\n";
}

// A process id that surely ran on this computer and is gone.
inline long pid_disparu() {
  const pid_t enfant = ::fork();
  if (enfant == 0) ::_exit(0);
  ::waitpid(enfant, nullptr, 0);
  return enfant;
}

// The locks' clocks, moved by hand while this object lives: minutes of watching a lock pass in
// no time, and the wall clock written into this process's locks can be set hours off. Every
// pause of an attempt moves the steady clock by as much, so that a wait of five seconds ends at
// once.
class HorlogeVerrousFactice final : public HorlogeVerrous {
 public:
  HorlogeVerrousFactice() { remplacer_horloge_verrous(this); }
  ~HorlogeVerrousFactice() override { remplacer_horloge_verrous(nullptr); }
  HorlogeVerrousFactice(const HorlogeVerrousFactice&) = delete;
  HorlogeVerrousFactice& operator=(const HorlogeVerrousFactice&) = delete;

  std::chrono::steady_clock::time_point maintenant() override { return maintenant_; }
  long long heure_murale() override { return vimbalo::heure_murale() + decalage_murale_; }
  void attendre(std::chrono::microseconds duree) override { maintenant_ += duree; }
  // Runs pendant_la_pause first (what another program does meanwhile); a pause whose descriptor
  // is then readable ends at once, as the system's does.
  void attendre_reveil(std::chrono::microseconds duree, int reveil) override {
    if (pendant_la_pause) pendant_la_pause();
    pollfd attente{reveil, POLLIN, 0};
    if (reveil >= 0 && ::poll(&attente, 1, 0) == 1) {
      ++reveils_;
      return;
    }
    maintenant_ += duree;
  }
  // The folder's clock goes with the steady one: a folder shared by the programs that fork
  // copies of this clock, each of which takes it on from where the parent stands.
  std::optional<long long> heure_du_partage(const std::string&) override {
    return partage_depart_ +
           std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant_ - depart_).count();
  }
  // How many pauses were cut short that way.
  int reveils() const { return reveils_; }
  std::function<void()> pendant_la_pause;

  void avancer(std::chrono::steady_clock::duration duree) { maintenant_ += duree; }
  // This computer's wall clock runs `secondes` ahead (behind when negative).
  void decaler_heure_murale(long long secondes) { decalage_murale_ = secondes; }

 private:
  std::chrono::steady_clock::time_point maintenant_ = std::chrono::steady_clock::now();
  const std::chrono::steady_clock::time_point depart_ = maintenant_;
  const long long partage_depart_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
  long long decalage_murale_ = 0;
  int reveils_ = 0;
};

}  // namespace vimbalo::test
