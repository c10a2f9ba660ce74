// The program's draws: from the clock, unless a seed makes them repeatable (VIMBALO_GRAINE).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/qt_clock.h"
#include "ui/qt_random.h"

namespace {

std::vector<double> draws(ui::Random& random, int n) {
  std::vector<double> d;
  for (int i = 0; i < n; ++i) {
    random.reseed_from_clock();
    d.push_back(random.next());
  }
  return d;
}

TEST(QtRandom, OneSeedGivesTheSameDrawsWhateverTheClock) {
  ui::QtClock clock;
  ui::QtRandom a(clock, 56);
  ui::QtRandom b(clock, 56);
  ui::QtRandom c(clock, 57);
  const auto da = draws(a, 20);
  EXPECT_EQ(da, draws(b, 20));
  EXPECT_NE(da, draws(c, 20));
  for (double x : da) {
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  // The standard's 64-bit Mersenne Twister: the same numbers on every system.
  std::mt19937_64 reference(56);
  EXPECT_EQ(da[0], static_cast<double>(reference() >> 11) * 0x1.0p-53);
}

TEST(QtRandom, WithoutASeedReseedingFromTheClockChangesTheDraws) {
  ui::QtClock clock;
  ui::QtRandom a(clock);
  ui::QtRandom b(clock);
  // Twenty draws of 53 bits each, all equal between two clock-seeded sources: never.
  EXPECT_NE(draws(a, 20), draws(b, 20));
}

TEST(QtRandom, TheSeedIsAWholeNumberFromVimbaloGraine) {
  struct Case {
    const char* value;
    std::optional<std::uint64_t> seed;
  };
  const Case cases[] = {{"42", 42},
                        {"0", 0},
                        {"18446744073709551615", 18446744073709551615ULL},
                        {"", std::nullopt},
                        {"-3", std::nullopt},
                        {"12a", std::nullopt},
                        {" 7", std::nullopt},
                        {"18446744073709551616", std::nullopt}};
  for (const Case& c : cases) {
    ::setenv("VIMBALO_GRAINE", c.value, 1);
    EXPECT_EQ(ui::seed_from_environment(), c.seed) << "« " << c.value << " »";
  }
  ::unsetenv("VIMBALO_GRAINE");
  EXPECT_EQ(ui::seed_from_environment(), std::nullopt);
}

}  // namespace
