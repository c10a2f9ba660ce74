#pragma once

#include "ui/control.h"

namespace ui {

// A straight line between two points given in twips, in the container's coordinates.
class Line : public Control {
 public:
  Line(Container& container, std::string name);

  void set_points(int x1, int y1, int x2, int y2);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }

  Color color() const { return color_; }
  void set_color(Color c);
  int pen_width() const { return pen_width_; }  // pixels
  void set_pen_width(int pixels);
  // A dotted line (guide lines of charts) instead of a solid one.
  bool dotted() const { return dotted_; }
  void set_dotted(bool on);

  // Copies the design properties of another line (ends, colour, pen, style), as a control array
  // does for a new element.
  void copy_properties_from(const Line& other);

  void apply_scale() override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color color_ = black;
  int pen_width_ = 1;
  bool dotted_ = false;
};

}  // namespace ui
