#include "ui/qt_random.h"

#include <QDateTime>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace ui {

QtRandom::QtRandom(Clock& clock, std::optional<std::uint64_t> seed)
    : clock_(clock), fixed_(seed.has_value()) {
  if (fixed_) {
    generator_.seed(*seed);
  } else {
    reseed_from_clock();
  }
}

void QtRandom::reseed_from_clock() {
  if (fixed_) return;
  const auto wall = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  const auto fine = static_cast<std::uint64_t>(clock_.monotonic() * 1e9);
  generator_.seed(wall ^ (fine * 0x9E3779B97F4A7C15ULL));
}

double QtRandom::next() {
  // 53 random bits: exactly uniform on [0, 1), never 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

std::optional<std::uint64_t> seed_from_environment() {
  const char* text = std::getenv("VIMBALO_GRAINE");
  if (!text || !*text) return std::nullopt;
  const char* end = text + std::strlen(text);
  std::uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text, end, seed);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return seed;
}

}  // namespace ui
