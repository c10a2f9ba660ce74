#include "ui/qt_clock.h"

#include <QDate>
#include <QTime>

namespace ui {

QtClock::QtClock() { since_start_.start(); }

double QtClock::time_of_day() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

double QtClock::monotonic() { return static_cast<double>(since_start_.nsecsElapsed()) / 1e9; }

Date QtClock::today() {
  const QDate d = QDate::currentDate();
  // Qt counts Monday 1 .. Sunday 7; the program counts Sunday 1 .. Saturday 7.
  return {d.dayOfWeek() % 7 + 1, d.day(), d.month(), d.year()};
}

}  // namespace ui
