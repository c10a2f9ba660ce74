#include "ui/timer.h"

#include <QTimer>
#include <algorithm>

#include "ui/qt_convert.h"

namespace ui {

Timer::Timer(Window&, std::string name)
    : name_(std::move(name)), timer_(std::make_unique<QTimer>()) {
  timer_->setObjectName(detail::qstr(name_));
  // The countdown ticks every few tens of milliseconds; a coarse timer would drift visibly.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::set_interval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  if (enabled_) restart();
}

void Timer::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restart();
}

void Timer::on_tick(std::function<void()> handler) { tick_ = std::move(handler); }

void Timer::tick() {
  if (!tick_) return;
  auto handler = tick_;
  handler();
}

void Timer::restart() {
  if (enabled_ && interval_ > 0) {
    timer_->start(interval_);  // start() on a running timer begins a new period
  } else {
    timer_->stop();
  }
}

}  // namespace ui
