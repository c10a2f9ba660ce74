#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>

#include "ui/timer.h"
#include "ui/window.h"

namespace {

// Waits for the condition, with a generous limit: only whether a tick came is looked at.
bool wait_for(const std::function<bool()>& condition, int limit_ms = 5000) {
  QDeadlineTimer deadline(limit_ms);
  while (!condition() && !deadline.hasExpired()) QTest::qWait(5);
  return condition();
}

TEST(Timer, TicksOnlyWhenEnabledWithAPeriod) {
  ui::Window w("Fgenerale", 3000, 3000);
  ui::Timer t(w, "Mpied");
  int ticks = 0;
  t.on_tick([&] { ++ticks; });
  t.set_interval(10);
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0) << "a timer starts disabled";
  t.set_enabled(true);
  EXPECT_TRUE(wait_for([&] { return ticks >= 2; }));
  t.set_enabled(false);
  const int at_stop = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, at_stop);

  t.set_interval(0);
  t.set_enabled(true);
  QTest::qWait(50);
  EXPECT_EQ(ticks, at_stop) << "period 0 never fires";
  t.set_interval(10);
  EXPECT_TRUE(wait_for([&] { return ticks > at_stop; })) << "a period on an enabled timer";
}

TEST(Timer, TickRunsTheHandlerDirectly) {
  ui::Window w("Fgenerale", 3000, 3000);
  ui::Timer t(w, "Mpied");
  int ticks = 0;
  t.tick();
  t.on_tick([&] { ++ticks; });
  t.tick();
  t.tick();
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(t.enabled());
  EXPECT_EQ(t.name(), "Mpied");
}

// Each multiplication restarts the countdown from zero: re-enabling and a new period do, and a
// long period restarted keeps the handler from running before it ends.
TEST(Timer, RestartingALongPeriodKeepsItFromFiring) {
  ui::Window w("Fgenerale", 3000, 3000);
  ui::Timer t(w, "Mpied");
  int ticks = 0;
  t.on_tick([&] { ++ticks; });
  t.set_interval(60000);
  t.set_enabled(true);
  t.set_enabled(false);
  t.set_enabled(true);
  t.set_interval(60000);
  EXPECT_TRUE(t.enabled());
  EXPECT_EQ(t.interval(), 60000);
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0);
  t.set_interval(5);
  EXPECT_TRUE(wait_for([&] { return ticks > 0; }));
}

}  // namespace
