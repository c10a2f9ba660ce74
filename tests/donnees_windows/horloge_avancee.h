#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "data/fichiers/machine.h"
#include "data/partage/verrou.h"

namespace vimbalo::test {

// The locks' clocks moved by hand: each pause moves the steady clock by as much, so that a
// minute of waiting passes at once; the folder's clock goes with it.
class HorlogeAvancee final : public HorlogeVerrous {
 public:
  HorlogeAvancee() { remplacer_horloge_verrous(this); }
  ~HorlogeAvancee() override { remplacer_horloge_verrous(nullptr); }
  HorlogeAvancee(const HorlogeAvancee&) = delete;
  HorlogeAvancee& operator=(const HorlogeAvancee&) = delete;

  std::chrono::steady_clock::time_point maintenant() override { return maintenant_; }
  long long heure_murale() override { return vimbalo::heure_murale(); }
  void attendre(std::chrono::microseconds duree) override { maintenant_ += duree; }
  void attendre_reveil(std::chrono::microseconds duree, int) override { maintenant_ += duree; }
  std::optional<long long> heure_du_partage(const std::string&) override {
    return depart_partage_ +
           std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant_ - depart_).count();
  }
  std::chrono::steady_clock::duration ecoule() const { return maintenant_ - depart_; }

 private:
  std::chrono::steady_clock::time_point maintenant_ = std::chrono::steady_clock::now();
  const std::chrono::steady_clock::time_point depart_ = maintenant_;
  const long long depart_partage_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
};

}  // namespace vimbalo::test
