#include "ui/control.h"

#include <QEvent>
#include <QWidget>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

// Watches the mouse presses of one control for the window: counts them, and swallows the second
// half of a double click, with its release, when the control appeared after the first half.
class ClickGuard : public QObject {
 public:
  ClickGuard(Control& control, QWidget* widget) : QObject(widget), control_(control) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        WindowWidget& window = WindowWidget::of(control_.container().window());
        const bool came_with_first_half =
            window.presses() > 0 && control_.appeared_after_press_ == window.presses();
        window.count_press();
        if (event->type() == QEvent::MouseButtonDblClick && came_with_first_half) {
          swallow_release_ = true;
          return true;
        }
        return false;
      }
      case QEvent::MouseButtonRelease:
        if (!swallow_release_) return false;
        swallow_release_ = false;
        return true;
      default:
        return false;
    }
  }

 private:
  Control& control_;
  bool swallow_release_ = false;
};

Control::Control(Container& container, std::string name, QWidget* widget)
    : container_(container), name_(std::move(name)), widget_(widget) {
  widget_->setParent(container_.content_widget());
  widget_->setObjectName(detail::qstr(name_));
  widget_->setGeometry(0, 0, 0, 0);
  widget_->show();
  container_.add(this);
  WindowWidget& window = WindowWidget::of(container_.window());
  window.keep_drawing_on_top();
  appeared_after_press_ = hidden_after_press_ = window.presses();
  new ClickGuard(*this, widget_);
}

Control::~Control() {
  container_.remove(this);
  delete widget_;
}

void Control::set_left(int twips) {
  geometry_.left = twips;
  geometry_changed(false);
}

void Control::set_top(int twips) {
  geometry_.top = twips;
  geometry_changed(false);
}

void Control::set_position(int left, int top) {
  geometry_.left = left;
  geometry_.top = top;
  geometry_changed(false);
}

void Control::set_size(int width, int height) {
  geometry_.width = width;
  geometry_.height = height;
  geometry_changed(true);
}

void Control::move(int left, int top, int width, int height) {
  const bool resized = width != geometry_.width || height != geometry_.height;
  geometry_ = {left, top, width, height};
  geometry_changed(resized);
}

void Control::set_visible(bool visible) {
  if (visible != visible_) {
    const unsigned long presses = WindowWidget::of(container_.window()).presses();
    if (!visible)
      hidden_after_press_ = presses;
    else if (hidden_after_press_ != presses)
      appeared_after_press_ = presses;
  }
  visible_ = visible;
  show_on_screen(visible);
}

void Control::show_on_screen(bool visible) { widget_->setVisible(visible); }

void Control::set_enabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::bring_to_front() {
  widget_->raise();
  WindowWidget::of(container_.window()).keep_drawing_on_top();
}

void Control::set_focus() { widget_->setFocus(Qt::OtherFocusReason); }

bool Control::has_focus() const { return widget_->hasFocus(); }

bool Control::tab_stop() const { return (widget_->focusPolicy() & Qt::TabFocus) != 0; }

void Control::set_tab_stop(bool on) {
  if (on == tab_stop()) return;
  widget_->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  if (!on && widget_->hasFocus()) widget_->clearFocus();
}

void Control::follow_in_tab_order(const Control& previous) {
  tab_follows_ = &previous;
  QWidget::setTabOrder(previous.widget_, widget_);
}

void Control::apply_scale() {
  const double s = scale();
  widget_->setGeometry(detail::to_px(geometry_.left, s), detail::to_px(geometry_.top, s),
                       detail::to_px(geometry_.width, s), detail::to_px(geometry_.height, s));
}

double Control::scale() const { return container_.window().scale(); }

const TextStyle& Control::text_style() const { return container_.window().text_style(); }

void Control::store_geometry(Rect r) {
  geometry_ = r;
  measure_pending_ = false;
}

void Control::geometry_changed(bool) { apply_scale(); }

}  // namespace ui
