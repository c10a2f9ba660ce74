// The right / wrong pumpkins: one ribbed pumpkin with a stalk, a carved face and two moods.
//
// The pumpkin is laid out on a 100 x 100 grid, scaled to the largest square that fits the
// given area and centred in it, so it keeps its shape whatever the control's size.

#include <algorithm>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "play/dessins.h"

namespace vimbalo {

namespace {

constexpr double kGrid = 100.0;

QColor outline_grey() { return QColor(150, 150, 150); }
QColor stalk_brown() { return QColor(120, 78, 36); }

enum class Mood { happy, sad };

// One rib of the body: an upright ellipse.
struct Lobe {
  double cx, cy, rx, ry;
};

// Back to front: the outer ribs, then the middle ones, then the front one, each drawn over the
// previous ones so that their outlines make the pumpkin's grooves.
constexpr Lobe kLobes[] = {
    {27.0, 61.0, 21.0, 31.0}, {73.0, 61.0, 21.0, 31.0}, {37.0, 60.0, 20.0, 35.0},
    {63.0, 60.0, 20.0, 35.0}, {50.0, 59.0, 17.0, 37.0},
};

QRectF lobe_rect(const Lobe& l) { return {l.cx - l.rx, l.cy - l.ry, 2.0 * l.rx, 2.0 * l.ry}; }

QPainterPath stalk_path() {
  QPainterPath p;
  p.moveTo(44.0, 27.0);
  p.quadTo(43.0, 15.0, 49.0, 5.0);
  p.lineTo(57.0, 8.0);
  p.quadTo(52.0, 16.0, 56.0, 27.0);
  p.closeSubpath();
  return p;
}

QPainterPath tendril_path() {
  QPainterPath p;
  p.moveTo(54.0, 17.0);
  p.cubicTo(60.0, 10.0, 71.0, 11.0, 70.0, 19.0);
  p.cubicTo(69.5, 24.0, 63.0, 23.5, 64.5, 19.0);
  return p;
}

QPainterPath eyes_and_nose_path() {
  QPainterPath p;
  p.addPolygon(QPolygonF{{QPointF(25.0, 50.0), QPointF(43.0, 50.0), QPointF(35.0, 35.0)}});
  p.closeSubpath();
  p.addPolygon(QPolygonF{{QPointF(57.0, 50.0), QPointF(75.0, 50.0), QPointF(65.0, 35.0)}});
  p.closeSubpath();
  p.addPolygon(QPolygonF{{QPointF(45.5, 61.0), QPointF(54.5, 61.0), QPointF(50.0, 54.0)}});
  p.closeSubpath();
  return p;
}

// A wide grin: a crescent curving upwards with two teeth on top and one below.
QPainterPath grin_path() {
  QPainterPath mouth;
  mouth.moveTo(20.0, 61.0);
  mouth.quadTo(50.0, 80.0, 80.0, 61.0);
  mouth.quadTo(50.0, 104.0, 20.0, 61.0);
  mouth.closeSubpath();

  QPainterPath teeth;
  teeth.addRect(34.0, 60.0, 7.0, 15.5);
  teeth.addRect(59.0, 60.0, 7.0, 15.5);
  teeth.addRect(46.5, 78.5, 7.0, 15.0);
  return mouth.subtracted(teeth);
}

// A sulky mouth: a crescent curving downwards, thinning out at the corners.
QPainterPath downturned_path() {
  QPainterPath mouth;
  mouth.moveTo(27.0, 85.0);
  mouth.quadTo(50.0, 55.0, 73.0, 85.0);
  mouth.quadTo(50.0, 68.0, 27.0, 85.0);
  mouth.closeSubpath();
  return mouth;
}

void draw_pumpkin(QPainter& painter, const QRectF& rect, const QColor& fill, Mood mood) {
  if (rect.width() <= 0.0 || rect.height() <= 0.0) return;

  const double side = std::min(rect.width(), rect.height());
  const double scale = side / kGrid;
  // Outlines thin out with the picture, but never below one device pixel.
  const double outline = std::max(2.4, 1.0 / scale);

  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(rect.center().x() - side / 2.0, rect.center().y() - side / 2.0);
  painter.scale(scale, scale);

  QPen pen(outline_grey(), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // The stalk goes behind the body, which hides its foot.
  painter.setPen(pen);
  painter.setBrush(stalk_brown());
  painter.drawPath(stalk_path());

  painter.setBrush(fill);
  for (const Lobe& lobe : kLobes) painter.drawEllipse(lobe_rect(lobe));

  // A streak of light on the upper left gives the body some roundness.
  QPainterPath shine;
  shine.moveTo(22.0, 45.0);
  shine.quadTo(22.0, 34.0, 30.0, 28.5);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shine);

  // The curly tendril lies over the top of the body.
  QPen tendril(outline_grey(), std::max(2.0, 1.0 / scale), Qt::SolidLine, Qt::RoundCap,
               Qt::RoundJoin);
  painter.setPen(tendril);
  painter.drawPath(tendril_path());

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPath(eyes_and_nose_path());
  painter.drawPath(mood == Mood::happy ? grin_path() : downturned_path());

  painter.restore();
}

}  // namespace

ui::Picture::Drawing dessin_citrouille_gagne() {
  return [](QPainter& painter, const QRectF& rect) {
    draw_pumpkin(painter, rect, QColor(0, 255, 0), Mood::happy);
  };
}

ui::Picture::Drawing dessin_citrouille_perdu() {
  return [](QPainter& painter, const QRectF& rect) {
    draw_pumpkin(painter, rect, QColor(255, 0, 0), Mood::sad);
  };
}

}  // namespace vimbalo
