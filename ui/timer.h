#pragma once

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace ui {

class Window;

// A periodic timer on the window's thread. Enabling a disabled timer, or changing the period
// of an enabled one, restarts the period from zero. Precise (millisecond) timing.
class Timer {
 public:
  Timer(Window& window, std::string name);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }  // milliseconds; 0 never fires
  void set_interval(int milliseconds);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  void on_tick(std::function<void()> handler);
  // Runs the tick handler now, as a tick would (tests drive the countdown with it).
  void tick();

 private:
  void restart();
  std::string name_;
  std::unique_ptr<QTimer> timer_;
  int interval_ = 0;
  bool enabled_ = false;
  std::function<void()> tick_;
};

}  // namespace ui
