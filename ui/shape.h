#pragma once

#include "ui/control.h"

namespace ui {

// A rectangle outline one pixel wide (at scale 1), drawn inside its geometry.
class Shape : public Control {
 public:
  Shape(Container& container, std::string name);

  Color border_color() const { return border_; }
  void set_border_color(Color c);

 private:
  Color border_ = black;
};

}  // namespace ui
