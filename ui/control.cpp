#include "ui/control.h"

#include <QWidget>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

Control::Control(Container& container, std::string name, QWidget* widget)
    : container_(container), name_(std::move(name)), widget_(widget) {
  widget_->setParent(container_.content_widget());
  widget_->setObjectName(detail::qstr(name_));
  widget_->setGeometry(0, 0, 0, 0);
  widget_->show();
  container_.add(this);
  WindowWidget::of(container_.window()).keep_drawing_on_top();
}

Control::~Control() {
  container_.remove(this);
  delete widget_;
}

void Control::set_left(int twips) {
  geometry_.left = twips;
  apply_scale();
}

void Control::set_top(int twips) {
  geometry_.top = twips;
  apply_scale();
}

void Control::set_position(int left, int top) {
  geometry_.left = left;
  geometry_.top = top;
  apply_scale();
}

void Control::set_size(int width, int height) {
  geometry_.width = width;
  geometry_.height = height;
  apply_scale();
}

void Control::move(int left, int top, int width, int height) {
  geometry_ = {left, top, width, height};
  apply_scale();
}

void Control::set_visible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

void Control::set_enabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::bring_to_front() {
  widget_->raise();
  WindowWidget::of(container_.window()).keep_drawing_on_top();
}

void Control::set_focus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::apply_scale() {
  const double s = scale();
  widget_->setGeometry(detail::to_px(geometry_.left, s), detail::to_px(geometry_.top, s),
                       detail::to_px(geometry_.width, s), detail::to_px(geometry_.height, s));
}

double Control::scale() const { return container_.window().scale(); }

void Control::store_geometry(Rect r) { geometry_ = r; }

}  // namespace ui
