#include "ui/painter.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/qt_convert.h"

namespace ui {

namespace {

QPointF qt(Point p) { return {p.x, p.y}; }
QRectF qt(Area a) { return {a.left, a.top, a.width, a.height}; }

}  // namespace

Path::Path() : path_(std::make_unique<QPainterPath>()) {}
Path::~Path() = default;
Path::Path(const Path& other) : path_(std::make_unique<QPainterPath>(*other.path_)) {}

Path& Path::operator=(const Path& other) {
  *path_ = *other.path_;
  return *this;
}

Path& Path::move_to(Point p) {
  path_->moveTo(qt(p));
  return *this;
}

Path& Path::line_to(Point p) {
  path_->lineTo(qt(p));
  return *this;
}

Path& Path::quad_to(Point control, Point end) {
  path_->quadTo(qt(control), qt(end));
  return *this;
}

Path& Path::cubic_to(Point control1, Point control2, Point end) {
  path_->cubicTo(qt(control1), qt(control2), qt(end));
  return *this;
}

Path& Path::close() {
  path_->closeSubpath();
  return *this;
}

Path& Path::add_polygon(std::initializer_list<Point> corners) {
  QPolygonF polygon;
  for (Point p : corners) polygon << qt(p);
  path_->addPolygon(polygon);
  path_->closeSubpath();
  return *this;
}

Path& Path::add_rect(Area r) {
  path_->addRect(qt(r));
  return *this;
}

Path& Path::add_path(const Path& other) {
  path_->addPath(*other.path_);
  return *this;
}

Path Path::subtracted(const Path& other) const {
  Path result;
  *result.path_ = path_->subtracted(*other.path_);
  return result;
}

Painter::Painter(QPainter& painter, Area area) : painter_(painter), area_(area) {
  painter_.save();
  painter_.setClipRect(qt(area_), Qt::IntersectClip);
  painter_.setRenderHint(QPainter::Antialiasing, true);
}

Painter::~Painter() { painter_.restore(); }

void Painter::stamp(const std::string& key, Area box, const std::function<void(Painter&)>& draw) {
  const QTransform t = painter_.transform();
  const QPaintDevice* device = painter_.device();
  const bool screen =
      device != nullptr && device->devicePixelRatio() == 1 &&
      (device->devType() == QInternal::Widget || device->devType() == QInternal::Image ||
       device->devType() == QInternal::Pixmap);
  if (!screen || t.type() > QTransform::TxScale) {
    draw(*this);
    return;
  }
  // The box on the device, a pixel of room each side for the edges' antialiasing.
  const QRectF on_device = t.mapRect(qt(box)).adjusted(-1, -1, 1, 1);
  const QPoint corner(static_cast<int>(std::floor(on_device.left())),
                      static_cast<int>(std::floor(on_device.top())));
  // Within a pixel, in 1/64ths: the same offset gives the same pixels.
  const auto sixty_fourths = [](double v) { return static_cast<long>(std::lround(v * 64)); };
  const std::string name = key + '|' + std::to_string(sixty_fourths(on_device.width())) + 'x' +
                           std::to_string(sixty_fourths(on_device.height())) + '+' +
                           std::to_string(sixty_fourths(on_device.left() - corner.x())) + '+' +
                           std::to_string(sixty_fourths(on_device.top() - corner.y()));
  auto found = stamps_.find(name);
  if (found == stamps_.end()) {
    QImage image(static_cast<int>(std::ceil(on_device.right())) - corner.x() + 1,
                 static_cast<int>(std::ceil(on_device.bottom())) - corner.y() + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter on_image(&image);
      on_image.setTransform(t * QTransform::fromTranslate(-corner.x(), -corner.y()));
      Painter inner(on_image, {box.left - box.width / 2, box.top - box.height / 2, box.width * 2,
                               box.height * 2});
      draw(inner);
    }
    found = stamps_.emplace(name, std::move(image)).first;
  }
  painter_.save();
  painter_.resetTransform();
  painter_.drawImage(corner, found->second);
  painter_.restore();
}

void Painter::fill(Color c) { painter_.fillRect(qt(area_), detail::to_qcolor(c)); }

double Painter::fit(double width, double height) {
  const double scale = std::min(area_.width / width, area_.height / height);
  painter_.translate(area_.left + area_.width / 2.0 - scale * width / 2.0,
                     area_.top + area_.height / 2.0 - scale * height / 2.0);
  painter_.scale(scale, scale);
  return scale;
}

void Painter::set_pen(const Pen& pen) {
  QColor color = detail::to_qcolor(pen.color);
  color.setAlpha(pen.alpha);
  painter_.setPen(QPen(color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Painter::no_pen() { painter_.setPen(Qt::NoPen); }

void Painter::set_brush(Color c, int alpha) {
  QColor color = detail::to_qcolor(c);
  color.setAlpha(alpha);
  painter_.setBrush(color);
}

void Painter::set_vertical_gradient(double from_y, Color top, double to_y, Color bottom) {
  QLinearGradient gradient(0, from_y, 0, to_y);
  gradient.setColorAt(0, detail::to_qcolor(top));
  gradient.setColorAt(1, detail::to_qcolor(bottom));
  painter_.setBrush(gradient);
}

void Painter::set_radial_gradient(Point centre, double radius, Color inner, Color outer) {
  QRadialGradient gradient(QPointF(centre.x, centre.y), radius);
  gradient.setColorAt(0, detail::to_qcolor(inner));
  gradient.setColorAt(1, detail::to_qcolor(outer));
  painter_.setBrush(gradient);
}

void Painter::no_brush() { painter_.setBrush(Qt::NoBrush); }

void Painter::draw(const Path& path) { painter_.drawPath(*path.path_); }

void Painter::draw_ellipse(Area box) { painter_.drawEllipse(qt(box)); }

void Painter::draw_rect(Area box) { painter_.drawRect(qt(box)); }

void Painter::draw_rounded_rect(Area box, double radius) {
  painter_.drawRoundedRect(qt(box), radius, radius);
}

void Painter::draw_text(Area box, const std::string& text, double size, Align align) {
  // The text is laid out at a size Qt's fonts handle well, then scaled to the grid.
  constexpr double laid_out = 100;
  const double factor = size / laid_out;
  if (!font_) {
    font_ = std::make_unique<QFont>(QStringLiteral("Arial"));
    font_->setPixelSize(static_cast<int>(laid_out));
    font_->setBold(true);
  }
  painter_.save();
  painter_.setFont(*font_);
  painter_.translate(box.left, box.top);
  painter_.scale(factor, factor);
  const Qt::Alignment horizontal = align == Align::left    ? Qt::AlignLeft
                                   : align == Align::right ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
  painter_.drawText(QRectF(0, 0, box.width / factor, box.height / factor),
                    horizontal | Qt::AlignVCenter, QString::fromStdString(text));
  painter_.restore();
}

}  // namespace ui
