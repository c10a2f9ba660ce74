#include "ui/picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "ui/qt_convert.h"

namespace ui {

namespace {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(Picture& owner) : owner_(owner) { setFocusPolicy(Qt::NoFocus); }
  Picture::Drawing drawing;
  std::optional<QColor> back;
  bool clickable = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back) p.fillRect(rect(), *back);
    if (!drawing || rect().isEmpty()) return;
    Painter painter(p, Area{0, 0, static_cast<double>(width()), static_cast<double>(height())});
    drawing(painter);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (clickable && e->button() == Qt::LeftButton) {
      e->accept();
      return;
    }
    QWidget::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (clickable && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
      e->accept();
      owner_.click();
      return;
    }
    QWidget::mouseReleaseEvent(e);
  }

 private:
  Picture& owner_;
};

PictureWidget& as_picture(QWidget* w) { return *static_cast<PictureWidget*>(w); }

}  // namespace

Picture::Picture(Container& container, std::string name)
    : Control(container, std::move(name), new PictureWidget(*this)) {}

void Picture::set_drawing(Drawing drawing) {
  drawing_ = std::move(drawing);
  as_picture(widget()).drawing = drawing_;
  widget()->update();
}

void Picture::set_back_color(Color c) {
  as_picture(widget()).back = detail::to_qcolor(c);
  widget()->update();
}

void Picture::on_click(std::function<void()> handler) {
  click_ = std::move(handler);
  as_picture(widget()).clickable = static_cast<bool>(click_);
  if (click_) {
    widget()->setCursor(Qt::PointingHandCursor);
  } else {
    widget()->unsetCursor();
  }
}

void Picture::click() {
  if (!click_ || !visible() || !enabled()) return;
  auto handler = click_;
  handler();
}

}  // namespace ui
