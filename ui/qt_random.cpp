#include "ui/qt_random.h"

#include <QDateTime>

namespace ui {

QtRandom::QtRandom(Clock& clock) : clock_(clock) { reseed_from_clock(); }

void QtRandom::reseed_from_clock() {
  const auto wall = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  const auto fine = static_cast<std::uint64_t>(clock_.monotonic() * 1e9);
  generator_.seed(wall ^ (fine * 0x9E3779B97F4A7C15ULL));
}

double QtRandom::next() {
  // 53 random bits: exactly uniform on [0, 1), never 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace ui
