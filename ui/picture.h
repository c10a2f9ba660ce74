#pragma once

#include <functional>

#include "ui/control.h"

class QPainter;
class QRectF;

namespace ui {

// A picture stored with the window: a vector drawing painted into the control's whole area,
// whatever its size, so that it scales with the window.
class Picture : public Control {
 public:
  using Drawing = std::function<void(QPainter&, const QRectF&)>;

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
