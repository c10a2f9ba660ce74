#pragma once

#include <random>

#include "ui/services.h"

namespace ui {

class QtRandom : public Random {
 public:
  explicit QtRandom(Clock& clock);
  void reseed_from_clock() override;
  double next() override;

 private:
  Clock& clock_;
  std::mt19937_64 generator_;
};

}  // namespace ui
