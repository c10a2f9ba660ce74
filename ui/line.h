#pragma once

#include "ui/control.h"

class QPainter;
class QRect;

namespace ui {

// A straight line between two points given in twips, in the container's coordinates. Lines have
// no widget of their own: the window's drawing surface draws them, under its other drawing and
// over the controls, all in one painter (a chart has dozens of them).
class Line : public Control {
 public:
  Line(Container& container, std::string name);
  ~Line() override;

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

  // For the window's drawing surface: where the line lies in the window's pixels, pen included
  // (empty while it does not show), and the line itself.
  QRect box() const;
  void paint(QPainter& painter) const;

 protected:
  void show_on_screen(bool visible) override;

 private:
  // Tells the window where the line lay and where it lies now.
  void moved();
  Rect box_;  // pixels, as the window last heard of it
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color color_ = black;
  int pen_width_ = 1;
  bool dotted_ = false;
};

}  // namespace ui
