#include "ui/window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/qt_convert.h"
#include "ui/window_widget.h"

namespace ui {

namespace {
double initial_scale = 1.0;
}

InitialScale::InitialScale(double scale) : previous_(initial_scale) { initial_scale = scale; }

InitialScale::~InitialScale() { initial_scale = previous_; }

Window::Window(std::string name, int width_twips, int height_twips)
    : name_(std::move(name)), width_(width_twips), height_(height_twips), scale_(initial_scale) {
  widget_ = std::make_unique<WindowWidget>(*this);
  widget_->setObjectName(detail::qstr(name_));
  set_back_color(back_);
  apply_scale();
}

Window::~Window() = default;

void Window::set_caption(std::string caption) {
  // Set again on every key of the play screen: unchanged, nothing to do.
  if (caption == caption_ && !caption_.empty()) return;
  caption_ = std::move(caption);
  widget_->setWindowTitle(detail::qstr(caption_));
}

void Window::set_size(int width_twips, int height_twips) {
  width_ = width_twips;
  height_ = height_twips;
  apply_scale();
}

void Window::set_scale(double scale) {
  // Created at this scale already: its controls are where they belong.
  if (scale == scale_) return;
  scale_ = scale;
  apply_scale();
}

void Window::set_text_style(const TextStyle& style) {
  if (style == text_style_) return;
  text_style_ = style;
  apply_scale();
}

void Window::apply_scale() {
  resize_widget();
  for (Control* c : controls()) c->apply_scale();
  widget_->drawing_changed();
}

void Window::resize_widget() {
  // Without its title bar the window is one pixel wider, a resize that redraws its edge.
  const int extra = title_bar_ ? 0 : 1;
  widget_->setFixedSize(detail::to_px(width_, scale_) + extra, detail::to_px(height_, scale_));
  widget_->resize_surface();
}

void Window::remove_title_bar() {
  if (!title_bar_) return;
  title_bar_ = false;
  const bool shown = widget_->isVisible();
  // Changing the flags hides a shown window; it is shown again in its new frame.
  widget_->setWindowFlag(Qt::FramelessWindowHint, true);
  // One pixel wider, the scale unchanged: the controls stay where they are.
  resize_widget();
  widget_->drawing_changed();
  if (shown) widget_->show();
}

void Window::set_back_color(Color c) {
  back_ = c;
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, detail::to_qcolor(c));
  // Greyed captions of check boxes and option buttons must still read on this background:
  // darker than a light one, lighter than a dark one.
  const bool clair = c.red * 299 + c.green * 587 + c.blue * 114 > 128 * 1000;
  const auto vers = [clair](int v) { return clair ? v * 50 / 100 : v + (255 - v) * 50 / 100; };
  p.setColor(QPalette::Disabled, QPalette::WindowText,
             QColor(vers(c.red), vers(c.green), vers(c.blue)));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

// Only the drawing uses it: the controls keep their own colours.
void Window::set_fore_color(Color c) { fore_ = c; }

void Window::center_on_screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  widget_->move(area.x() + (area.width() - widget_->width()) / 2,
                area.y() + (area.height() - widget_->height()) / 2);
}

void Window::center_on_screen_of(const Window& other) {
  const QScreen* screen = other.widget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  widget_->move(area.x() + (area.width() - widget_->width()) / 2,
                area.y() + (area.height() - widget_->height()) / 2);
}

void Window::stay_above(const Window& owner) {
  // The desktop keeps a dialog window in front of the window it belongs to.
  const bool shown = widget_->isVisible();
  widget_->setWindowFlags((widget_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  widget_->winId();
  owner.widget()->winId();
  if (QWindow* w = widget_->windowHandle()) w->setTransientParent(owner.widget()->windowHandle());
  if (shown) widget_->show();
}

void Window::show() {
  unloaded_ = false;
  // A window already open comes to the front; a new one opens there anyway.
  const bool shown = widget_->isVisible();
  widget_->show();
  if (shown) widget_->raise();
  widget_->activateWindow();
}

void Window::show_modal() {
  widget_->setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  modal_loop_ = &loop;
  // The unload handler may delete this window while the loop runs.
  QPointer<QWidget> alive(widget_.get());
  loop.exec(QEventLoop::DialogExec);
  if (alive) {
    modal_loop_ = nullptr;
    widget_->setWindowModality(Qt::NonModal);
  }
}

void Window::hide() { widget_->hide(); }

bool Window::visible() const { return widget_->isVisible(); }

void Window::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  widget_->hide();
  if (modal_loop_) modal_loop_->quit();
  // Posted, so that the owner may delete the window from the handler: no event of this window
  // is being handled by then.
  post([this, alive = QPointer<QWidget>(widget_.get())] {
    if (!alive || !unload_) return;
    auto handler = unload_;
    handler();
  });
}

void Window::on_unload(std::function<void()> handler) { unload_ = std::move(handler); }

void Window::after_next_frame(std::function<void()> task) {
  widget_->after_next_frame(std::move(task));
}

void Window::on_close_request(std::function<void()> handler) {
  close_request_ = std::move(handler);
}

void Window::close_request() {
  if (!close_request_) return unload();
  auto handler = close_request_;
  handler();
}

void Window::on_key_up(std::function<void(int, int)> handler) { key_up_ = std::move(handler); }

void Window::on_key_down(std::function<void(int, int)> handler) { key_down_ = std::move(handler); }

// The handler may delete the window: nothing of it is touched afterwards.
void Window::key_up(int key, int shift, std::string text) {
  key_text_ = std::move(text);
  if (!key_up_) return;
  auto handler = key_up_;
  handler(key, shift);
}

void Window::key_down(int key, int shift, std::string text) {
  key_text_ = std::move(text);
  if (!key_down_) return;
  auto handler = key_down_;
  handler(key, shift);
}

void Window::fill_rect(int x1, int y1, int x2, int y2, Color c, int group) {
  drawing_.push_back({DrawOp::Kind::fill_rect, x1, y1, x2, y2, c, 1, group});
  widget_->drawn(drawing_.back());
}

void Window::draw_line(int x1, int y1, int x2, int y2, Color c, int pen_width, int group) {
  drawing_.push_back({DrawOp::Kind::line, x1, y1, x2, y2, c, pen_width, group});
  widget_->drawn(drawing_.back());
}

void Window::clear_drawing() {
  drawing_.clear();
  widget_->drawing_changed();
}

void Window::clear_drawing(int group) {
  std::erase_if(drawing_, [group](const DrawOp& op) { return op.group == group; });
  widget_->drawing_changed();
}

QImage Window::grab() const { return widget_->grab().toImage(); }

QWidget* Window::content_widget() { return widget_.get(); }

QWidget* Window::widget() const { return widget_.get(); }

}  // namespace ui
