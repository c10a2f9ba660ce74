#pragma once

#include "ui/control.h"

namespace ui {

// A rectangle outline (optionally filled), drawn inside its geometry.
class Shape : public Control {
 public:
  Shape(Container& container, std::string name);

  Color border_color() const { return border_; }
  void set_border_color(Color c);
  int border_width() const { return border_width_; }  // pixels
  void set_border_width(int pixels);
  bool filled() const { return filled_; }
  Color fill_color() const { return fill_; }
  void set_fill(bool filled, Color c = black);

 private:
  Color border_ = black;
  int border_width_ = 1;
  bool filled_ = false;
  Color fill_ = black;
};

}  // namespace ui
