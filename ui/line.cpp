#include "ui/line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "ui/qt_convert.h"

namespace ui {

namespace {

class LineWidget : public QWidget {
 public:
  LineWidget() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  QPoint from, to;  // in the widget's own pixels
  QColor color;
  int pen = 1;
  bool dotted = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen line_pen(color);
    line_pen.setWidth(pen);
    line_pen.setCapStyle(Qt::FlatCap);
    if (dotted) line_pen.setStyle(Qt::DotLine);
    p.setPen(line_pen);
    p.drawLine(from, to);
  }
};

}  // namespace

Line::Line(Container& container, std::string name)
    : Control(container, std::move(name), new LineWidget) {}

void Line::set_points(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  store_geometry({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)});
  apply_scale();
}

void Line::set_color(Color c) {
  color_ = c;
  apply_scale();
}

void Line::set_pen_width(int pixels) {
  pen_width_ = pixels;
  apply_scale();
}

void Line::set_dotted(bool on) {
  dotted_ = on;
  apply_scale();
}

void Line::copy_properties_from(const Line& other) {
  color_ = other.color_;
  pen_width_ = other.pen_width_;
  dotted_ = other.dotted_;
  set_enabled(other.enabled());
  set_points(other.x1_, other.y1_, other.x2_, other.y2_);
}

void Line::apply_scale() {
  // Moving the line as a control (left, top) carries both ends along.
  const Rect g = geometry();
  const int dx = g.left - std::min(x1_, x2_);
  const int dy = g.top - std::min(y1_, y2_);
  x1_ += dx;
  x2_ += dx;
  y1_ += dy;
  y2_ += dy;

  const double s = scale();
  const QPoint a(detail::to_px(x1_, s), detail::to_px(y1_, s));
  const QPoint b(detail::to_px(x2_, s), detail::to_px(y2_, s));
  auto* w = static_cast<LineWidget*>(widget());
  w->pen = detail::pen_px(pen_width_, s);
  w->color = detail::to_qcolor(color_);
  w->dotted = dotted_;
  // The widget is the line's box widened by the pen, so a level line still has a height.
  const int margin = w->pen;
  const QRect box = QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
  w->setGeometry(box);
  w->from = a - box.topLeft();
  w->to = b - box.topLeft();
  w->update();
}

}  // namespace ui
