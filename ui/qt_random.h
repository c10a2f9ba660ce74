#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "ui/services.h"

namespace ui {

// The draws of the program: reseeded from the clock whenever the play screen asks. Given a
// seed, the draws are that seed's, the same from one run and one system to the next, and
// reseeding does nothing: the end-to-end tests play one turn on Linux and on Windows and compare
// the files byte for byte.
class QtRandom : public Random {
 public:
  explicit QtRandom(Clock& clock, std::optional<std::uint64_t> seed = std::nullopt);
  void reseed_from_clock() override;
  double next() override;

 private:
  Clock& clock_;
  bool fixed_;
  std::mt19937_64 generator_;
};

// The seed the environment variable VIMBALO_GRAINE gives (a whole number, decimal), if any:
// the tests' way of making the draws repeatable. Anything else is no seed.
std::optional<std::uint64_t> seed_from_environment();

}  // namespace ui
