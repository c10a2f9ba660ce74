#pragma once

#include <functional>

#include "ui/control.h"
#include "ui/painter.h"

namespace ui {

// A picture stored with the window: a vector drawing painted into the control's whole area,
// whatever its size, so that it scales with the window.
class Picture : public Control {
 public:
  // Draws the picture into painter.area(), the control's area in pixels; not called while that
  // area is empty.
  using Drawing = std::function<void(Painter&)>;

  Picture(Container& container, std::string name);

  void set_drawing(Drawing drawing);
  void set_back_color(Color c);  // default: transparent
  void on_click(std::function<void()> handler);
  void click();

 private:
  Drawing drawing_;
  std::function<void()> click_;
};

}  // namespace ui
