#include "ui/line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// The line's widget only stands for it among the container's children (its name, its place):
// it never shows.
QWidget* placeholder() {
  auto* w = new QWidget;
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

QRect to_qrect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

Line::Line(Container& container, std::string name)
    : Control(container, std::move(name), placeholder()) {
  widget()->hide();
  WindowWidget::of(container.window()).add_line(this);
  moved();
}

Line::~Line() {
  WindowWidget& window = WindowWidget::of(container().window());
  window.remove_line(this);
  window.line_changed(to_qrect(box_), QRect());
}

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
  moved();
}

void Line::set_pen_width(int pixels) {
  pen_width_ = pixels;
  moved();
}

void Line::set_dotted(bool on) {
  dotted_ = on;
  moved();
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
  moved();
}

void Line::show_on_screen(bool) { moved(); }

namespace {

struct Segment {
  QPoint from, to;
  int pen;
};

// Whether the line's container shows: a line in a hidden frame is hidden with it.
bool container_shows(const Line& l) {
  QWidget* inside = l.container().content_widget();
  QWidget* window = l.container().window().widget();
  return inside == window || inside->isVisibleTo(window);
}

// The ends in the window's pixels: the container may lie inside the window (a frame).
Segment segment(const Line& l, double s) {
  QWidget* inside = l.container().content_widget();
  QWidget* window = l.container().window().widget();
  const QPoint origin = inside == window ? QPoint() : inside->mapTo(window, QPoint());
  return {origin + QPoint(detail::to_px(l.x1(), s), detail::to_px(l.y1(), s)),
          origin + QPoint(detail::to_px(l.x2(), s), detail::to_px(l.y2(), s)),
          detail::pen_px(l.pen_width(), s)};
}

}  // namespace

QRect Line::box() const {
  if (!visible() || !container_shows(*this)) return QRect();
  const Segment g = segment(*this, scale());
  if (g.from == g.to) return QRect();  // nothing to draw
  // The pen's width on every side, so that a level line still has a height.
  return QRect(g.from, g.to).normalized().adjusted(-g.pen, -g.pen, g.pen, g.pen);
}

void Line::paint(QPainter& p) const {
  if (!visible() || !container_shows(*this)) return;
  const Segment g = segment(*this, scale());
  QPen pen(detail::to_qcolor(color_));
  pen.setWidth(g.pen);
  pen.setCapStyle(Qt::FlatCap);
  if (dotted_) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawLine(g.from, g.to);
}

void Line::moved() {
  const QRect now = box();
  WindowWidget::of(container().window()).line_changed(to_qrect(box_), now);
  box_ = {now.x(), now.y(), now.width(), now.height()};
}

}  // namespace ui
