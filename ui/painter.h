#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "ui/geometry.h"

class QFont;
class QImage;
class QPainter;
class QPainterPath;

namespace ui {

// A point or an area of a picture, in the units of the picture's own grid (see Painter::fit).
struct Point {
  double x = 0;
  double y = 0;
};

struct Area {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// An outline made of straight lines and curves, built once and drawn with a Painter.
class Path {
 public:
  Path();
  ~Path();
  Path(const Path& other);
  Path& operator=(const Path& other);

  Path& move_to(Point p);
  Path& line_to(Point p);
  Path& quad_to(Point control, Point end);
  Path& cubic_to(Point control1, Point control2, Point end);
  Path& close();
  Path& add_polygon(std::initializer_list<Point> corners);  // closed
  Path& add_rect(Area r);
  Path& add_path(const Path& other);
  // The area of this path outside `other` (a mouth with its teeth cut out).
  Path subtracted(const Path& other) const;

 private:
  friend class Painter;
  std::unique_ptr<QPainterPath> path_;
};

// A pen of the given width (in grid units), with round ends and corners; `alpha` below 255 lets
// what is under it show through.
struct Pen {
  Color color;
  double width = 1;
  int alpha = 255;
};

// What a picture draws with: the few calls the pictures need, antialiased, clipped to the
// picture's area. Everything drawn outside the area is cut off.
class Painter {
 public:
  // Only the platform layer makes one, around the painting of a picture.
  Painter(QPainter& painter, Area area);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  Area area() const { return area_; }
  // Fills the whole area, whatever the grid.
  void fill(Color c);
  // Lays a grid `width` by `height` units over the area, as large as fits and centred in it, so
  // that the picture keeps its shape at any size. Returns the size of one unit in pixels.
  double fit(double width, double height);

  void set_pen(const Pen& pen);
  void no_pen();
  // The inside of closed shapes: one colour (`alpha` below 255 lets what is under it show
  // through), a colour that turns into another from top to bottom between two heights, or from a
  // centre outwards.
  void set_brush(Color c, int alpha = 255);
  void set_vertical_gradient(double from_y, Color top, double to_y, Color bottom);
  void set_radial_gradient(Point centre, double radius, Color inner, Color outer);
  void no_brush();

  void draw(const Path& path);
  void draw_ellipse(Area box);
  // A rectangle, filled and outlined as the same Path would be.
  void draw_rect(Area box);
  void draw_rounded_rect(Area box, double radius);
  // One line of bold text (UTF-8), `size` grid units high, centred vertically in `box` and
  // placed horizontally as asked, in the pen's colour.
  enum class Align { left, center, right };
  void draw_text(Area box, const std::string& text, double size, Align align);

  // What `draw` draws in `box` (in the grid's units, drawing within the box), drawn once on a
  // screen and stamped again wherever the same `key` comes at the same size and at the same place
  // within a pixel: a map's 81 cells show five symbols. The stamp is the same pixels as the
  // drawing; on a printer, or where the grid is turned, everything is drawn as it comes.
  void stamp(const std::string& key, Area box, const std::function<void(Painter&)>& draw);

 private:
  QPainter& painter_;
  Area area_;
  std::unique_ptr<QFont> font_;  // the text's font, made at the first text
  std::map<std::string, QImage> stamps_;
};

}  // namespace ui
