#include "ui/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "ui/application.h"
#include "ui/frame.h"
#include "ui/line.h"
#include "ui/push_button.h"
#include "ui/qt_convert.h"
#include "ui/virtual_key.h"
#include "ui/window.h"

namespace ui {

namespace {

// The window's lines and drawing, painted over the controls; mouse events go through it.
class DrawingSurface : public QWidget {
 public:
  DrawingSurface(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("drawing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The surface covers only what is drawn: the window's coordinates start at its corner.
    p.translate(-pos());
    for (const Line* line : WindowWidget::of(window_).lines()) line->paint(p);
    const double s = window_.scale();
    for (const DrawOp& op : window_.drawing()) {
      const QColor color = detail::to_qcolor(op.color);
      if (op.kind == DrawOp::Kind::fill_rect) {
        p.fillRect(rect_of(op, s), color);
      } else {
        QPen pen(color);
        pen.setWidth(detail::pen_px(op.pen_width, s));
        p.setPen(pen);
        p.drawLine(point(op.x1, op.y1, s), point(op.x2, op.y2, s));
      }
    }
  }

 public:
  static QPointF point(int x, int y, double s) {
    return QPointF(detail::to_px(x, s), detail::to_px(y, s));
  }
  static QRectF rect_of(const DrawOp& op, double s) {
    return QRectF(point(op.x1, op.y1, s), point(op.x2, op.y2, s)).normalized();
  }

  // Where one drawing operation lies, in the window's pixels, with room for a line's width.
  static QRect box_of(const DrawOp& op, double s) {
    QRect r = rect_of(op, s).toAlignedRect();
    if (op.kind == DrawOp::Kind::line) {
      const int margin = detail::pen_px(op.pen_width, s) + 2;
      r = r.adjusted(-margin, -margin, margin + 1, margin + 1);
    }
    return r;
  }

  // Where the lines and the drawing lie, in the window's pixels.
  QRect bounds() const {
    const double s = window_.scale();
    QRect all;
    for (const Line* line : WindowWidget::of(window_).lines()) all |= line->box();
    for (const DrawOp& op : window_.drawing()) all |= box_of(op, s);
    return all & QRect(QPoint(0, 0), parentWidget()->size());
  }

 private:
  Window& window_;
};

class KeyHook : public QObject {
 public:
  KeyHook(Window& window, QWidget* target, std::function<void(const QKeyEvent&)> own)
      : QObject(target), window_(window), own_(std::move(own)) {}

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A handler may destroy the control (and this hook with it) or close the window.
    QPointer<QObject> target_alive(target);
    QPointer<QWidget> window_alive(window_.widget());
    WindowWidget& window = WindowWidget::of(window_);
    const auto own = own_;
    window.route_key(key);
    if (own && target_alive) own(key);
    if (!target_alive) return true;
    target->event(event);
    if (window_alive && event->type() == QEvent::KeyPress && !event->isAccepted() &&
        is_enter(key)) {
      window.press_default_button();
    }
    // Accepted, or Qt would hand it on to the parents and the window would hear it twice.
    event->accept();
    return true;
  }

 private:
  Window& window_;
  std::function<void(const QKeyEvent&)> own_;
};

PushButton* find_default_button(const std::vector<Control*>& controls) {
  for (Control* c : controls) {
    if (auto* b = dynamic_cast<PushButton*>(c); b && b->is_default()) {
      if (b->visible() && b->enabled()) return b;
    } else if (auto* f = dynamic_cast<Frame*>(c); f && f->visible() && f->enabled()) {
      if (PushButton* inner = find_default_button(f->controls())) return inner;
    }
  }
  return nullptr;
}

}  // namespace

WindowWidget::WindowWidget(Window& owner)
    : owner_(owner), surface_(new DrawingSurface(owner, this)) {
  surface_->hide();
}

WindowWidget& WindowWidget::of(Window& window) {
  return *static_cast<WindowWidget*>(window.widget());
}

void WindowWidget::keep_drawing_on_top() { surface_->raise(); }

// The surface lies over what is drawn only, and is hidden when nothing is: a control that
// repaints elsewhere has nothing over it, and the window repaints the control alone.
void WindowWidget::drawing_changed() {
  auto* surface = static_cast<DrawingSurface*>(surface_);
  const QRect bounds = surface->bounds();
  if (bounds.isEmpty()) {
    surface->hide();
    return;
  }
  if (surface->geometry() != bounds) surface->setGeometry(bounds);
  // Shown first: a hidden widget's update is dropped.
  surface->show();
  surface->update();
}

// What is added only widens the surface: it is fitted tightly again when the drawing is cleared.
void WindowWidget::drawn(const QRect& box) {
  const QRect inside = box & rect();
  if (inside.isEmpty()) return;
  if (surface_->isHidden() || !surface_->geometry().contains(inside)) {
    const QRect grown = surface_->isHidden() ? inside : surface_->geometry() | inside;
    if (surface_->geometry() != grown) surface_->setGeometry(grown);
    // Shown first: a hidden widget's update is dropped.
    surface_->show();
    surface_->update();
    return;
  }
  surface_->update(inside.translated(-surface_->pos()));
}

void WindowWidget::drawn(const DrawOp& op) { drawn(DrawingSurface::box_of(op, owner_.scale())); }

void WindowWidget::resize_surface() { drawing_changed(); }

void WindowWidget::add_line(const Line* line) { lines_.push_back(line); }

void WindowWidget::remove_line(const Line* line) { std::erase(lines_, line); }

void WindowWidget::line_changed(const QRect& before, const QRect& after) {
  if (!before.isEmpty() && !surface_->isHidden())
    surface_->update((before & rect()).translated(-surface_->pos()));
  if (!after.isEmpty()) drawn(after);
}

void WindowWidget::after_next_frame(std::function<void()> task) {
  after_frame_.push_back(std::move(task));
}

void WindowWidget::note_key_click(int qt_key) {
  key_click_ = qt_key;
  key_click_time_.start();
}

bool WindowWidget::drop_second_key_click(const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || key_click_ == 0) return false;
  const bool second =
      event.key() == key_click_ && key_click_time_.elapsed() < QApplication::doubleClickInterval();
  key_click_ = 0;
  return second;
}

void WindowWidget::route_key(const QKeyEvent& event) {
  // Dropped with its release: a release whose press was not heard goes nowhere.
  if (drop_second_key_click(event)) return;
  const int key = virtual_key(event);
  const int shift = shift_state(event);
  const auto heard = std::find(pressed_keys_.begin(), pressed_keys_.end(), key);
  // The handlers may delete this window: nothing of it is touched after them.
  if (event.type() == QEvent::KeyPress) {
    // A key held down since another window repeats its press here: that press is not ours.
    if (!event.isAutoRepeat() && heard == pressed_keys_.end()) pressed_keys_.push_back(key);
    owner_.key_down(key, shift, typed_.press(event));
  } else if (!event.isAutoRepeat() && heard != pressed_keys_.end()) {
    pressed_keys_.erase(heard);
    owner_.key_up(key, shift, typed_.release(event));
  }
}

void WindowWidget::press_default_button() {
  if (PushButton* b = find_default_button(owner_.controls())) b->click();
}

bool WindowWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The window itself has the keyboard (no control has the focus).
      QPointer<QWidget> alive(this);
      const auto& key = static_cast<const QKeyEvent&>(*event);
      route_key(key);
      if (!alive) return true;
      // The arrows move through the window's lists of names; otherwise Qt's own handling.
      if (event->type() == QEvent::KeyPress &&
          !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
          owner_.arrow_key(key.key())) {
        return true;
      }
      QWidget::event(event);
      if (event->type() == QEvent::KeyPress && !event->isAccepted() && is_enter(key)) {
        press_default_button();
      }
      return true;
    }
    case QEvent::WindowDeactivate:
      // Keys held when another window takes the keyboard are released over there.
      pressed_keys_.clear();
      return QWidget::event(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      count_press();
      return QWidget::event(event);
    case QEvent::Close:
      // The desktop's close button or Alt+F4: the window unloads like any other.
      event->ignore();
      owner_.close_request();
      return true;
    case QEvent::Resize:
      resize_surface();
      return QWidget::event(event);
    case QEvent::Paint: {
      const bool handled = QWidget::event(event);
      // Posted: they run once the whole frame is painted and on the screen.
      for (auto& task : after_frame_)
        post([alive = QPointer<QWidget>(this), task = std::move(task)] {
          if (alive) task();
        });
      after_frame_.clear();
      return handled;
    }
    default:
      return QWidget::event(event);
  }
}

bool WindowWidget::focusNextPrevChild(bool next) {
  return owner_.tab_to_next(next) || QWidget::focusNextPrevChild(next);
}

void route_keys(Window& window, QWidget* widget, std::function<void(const QKeyEvent&)> own) {
  widget->installEventFilter(new KeyHook(window, widget, std::move(own)));
}

void feed_key_handlers(const QKeyEvent& event, const std::function<void(int, int)>& up,
                       const std::function<void(int, int)>& down) {
  const int key = virtual_key(event);
  const int shift = shift_state(event);
  if (event.type() == QEvent::KeyPress) {
    if (down) down(key, shift);
  } else if (!event.isAutoRepeat()) {
    if (up) up(key, shift);
  }
}

bool is_enter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace ui
