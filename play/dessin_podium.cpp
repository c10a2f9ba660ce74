// The podium of the best scores: three steps sketched in magenta on black, the winner's step
// in the middle.
//
// The sketch is laid out on a 290 x 180 grid, scaled to fit the given area and centred in it.
// Its lines are drawn slightly bowed and overshooting at the corners, as if drawn by hand, and
// the step numbers are pen strokes rather than text so that they look the same everywhere.

#include <algorithm>
#include <array>
#include <cmath>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include "play/dessins.h"

namespace vimbalo {

namespace {

constexpr double kGridWidth = 290.0;
constexpr double kGridHeight = 180.0;
constexpr double kGround = 164.0;

QColor ink() { return QColor(255, 0, 255); }

// A hand-drawn stroke from a to b: bowed sideways by `bow` (a fraction of its length) and
// running on a little past both ends.
void sketch_line(QPainterPath& path, QPointF a, QPointF b, double bow, double overshoot) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0.0) return;
  const QPointF unit = d / length;
  const QPointF normal(-unit.y(), unit.x());
  const QPointF start = a - unit * overshoot;
  const QPointF end = b + unit * overshoot;
  path.moveTo(start);
  path.quadTo((start + end) / 2.0 + normal * (bow * length), end);
}

struct Step {
  double left, right, top;
};

// 2 on the left, 1 in the middle, 3 on the right.
constexpr std::array<Step, 3> kSteps{{
    {36.0, 110.0, 80.0},
    {110.0, 180.0, 40.0},
    {180.0, 254.0, 106.0},
}};

QPainterPath steps_path() {
  QPainterPath p;
  // Small fixed wobbles, different for every stroke, so that no two lines look ruled.
  constexpr double bows[] = {0.016, -0.012, 0.010, -0.018, 0.014, -0.011, 0.017, -0.015};
  int k = 0;
  auto next_bow = [&]() { return bows[k++ % 8]; };
  for (const Step& s : kSteps) {
    sketch_line(p, {s.left, s.top}, {s.right, s.top + 0.6}, next_bow(), 3.0);
    sketch_line(p, {s.left, s.top}, {s.left - 0.5, kGround}, next_bow(), 2.0);
    sketch_line(p, {s.right, s.top + 0.6}, {s.right + 0.5, kGround}, next_bow(), 2.0);
  }
  // The ground the podium stands on.
  sketch_line(p, {14.0, kGround + 0.5}, {276.0, kGround - 0.5}, 0.004, 0.0);
  return p;
}

// The digits, drawn as pen strokes in a box `h` high whose top-left corner is `o`.
QPainterPath digit_path(int digit, QPointF o, double h) {
  const double w = 0.62 * h;
  auto at = [&](double x, double y) { return QPointF(o.x() + x * w, o.y() + y * h); };
  QPainterPath p;
  switch (digit) {
    case 1:
      p.moveTo(at(0.12, 0.26));
      p.quadTo(at(0.40, 0.14), at(0.58, 0.0));
      p.lineTo(at(0.56, 1.0));
      p.moveTo(at(0.18, 1.0));
      p.lineTo(at(0.92, 1.0));
      break;
    case 2:
      p.moveTo(at(0.06, 0.26));
      p.cubicTo(at(0.14, -0.06), at(0.96, -0.08), at(0.92, 0.30));
      p.cubicTo(at(0.88, 0.52), at(0.40, 0.72), at(0.04, 1.0));
      p.lineTo(at(1.0, 0.99));
      break;
    default:
      p.moveTo(at(0.06, 0.16));
      p.cubicTo(at(0.30, -0.06), at(0.96, -0.04), at(0.90, 0.22));
      p.cubicTo(at(0.86, 0.40), at(0.62, 0.46), at(0.36, 0.47));
      p.cubicTo(at(1.08, 0.46), at(1.08, 1.02), at(0.50, 1.0));
      p.cubicTo(at(0.30, 1.0), at(0.12, 0.96), at(0.02, 0.84));
      break;
  }
  return p;
}

QPainterPath digits_path() {
  QPainterPath p;
  const int numbers[] = {2, 1, 3};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const Step& s = kSteps[i];
    const double height = kGround - s.top;
    const double h = std::min(0.6 * height, 30.0 + 0.12 * height);
    const double w = 0.62 * h;
    const double centre_y = s.top + std::min(48.0, height / 2.0);
    p.addPath(digit_path(numbers[i], {(s.left + s.right - w) / 2.0, centre_y - h / 2.0}, h));
  }
  return p;
}

}  // namespace

ui::Picture::Drawing dessin_podium() {
  return [](QPainter& painter, const QRectF& rect) {
    if (rect.width() <= 0.0 || rect.height() <= 0.0) return;

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const double scale = std::min(rect.width() / kGridWidth, rect.height() / kGridHeight);
    painter.translate(rect.center().x() - scale * kGridWidth / 2.0,
                      rect.center().y() - scale * kGridHeight / 2.0);
    painter.scale(scale, scale);

    // Pens thin out with the picture, but never below one device pixel.
    const double px = 1.0 / scale;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(ink(), std::max(3.0, 1.2 * px), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(steps_path());
    painter.setPen(
        QPen(ink(), std::max(5.5, 1.5 * px), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(digits_path());

    painter.restore();
  };
}

}  // namespace vimbalo
