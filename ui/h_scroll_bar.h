#pragma once

#include <functional>

#include "ui/control.h"

namespace ui {

// A horizontal scroll bar. Setting the value in code runs the change handler, as scrolling does.
class HScrollBar : public Control {
 public:
  HScrollBar(Container& container, std::string name);

  int value() const { return value_; }
  void set_value(int value);  // clamped to [min, max]
  int min() const { return min_; }
  int max() const { return max_; }
  void set_range(int min, int max);
  void set_small_change(int step);
  void set_large_change(int step);

  void on_change(std::function<void()> handler);

 private:
  int value_ = 0;
  int min_ = 0;
  int max_ = 32767;
  std::function<void()> change_;
};

}  // namespace ui
