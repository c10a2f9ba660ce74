#include "ui/shape.h"

#include <QPainter>
#include <QWidget>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"

namespace ui {

namespace {

class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(const Shape& owner) : owner_(owner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRectF area(rect());
    // The outline lies inside the shape's area.
    const double pen = detail::pen_px(1, scale());
    QPen border(detail::to_qcolor(owner_.border_color()));
    border.setWidthF(pen);
    border.setJoinStyle(Qt::MiterJoin);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
  }

 private:
  double scale() const { return owner_.container().window().scale(); }
  const Shape& owner_;
};

}  // namespace

Shape::Shape(Container& container, std::string name)
    : Control(container, std::move(name), new ShapeWidget(*this)) {}

void Shape::set_border_color(Color c) {
  border_ = c;
  widget()->update();
}

}  // namespace ui
