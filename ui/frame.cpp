#include "ui/frame.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>

#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// A group box whose caption may take its own colour; the controls inside keep theirs.
class GroupWidget : public QGroupBox {
 public:
  QColor caption_color;
  bool border = true;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (border) QGroupBox::paintEvent(event);
  }
  void initStyleOption(QStyleOptionGroupBox* option) const override {
    QGroupBox::initStyleOption(option);
    if (!caption_color.isValid()) return;
    // Styles draw the caption either in textColor or in the option's window-text colour.
    option->textColor = caption_color;
    option->palette.setColor(QPalette::WindowText, caption_color);
  }
};

QGroupBox& as_group(QWidget* w) { return *static_cast<QGroupBox*>(w); }

}  // namespace

Frame::Frame(Container& container, std::string name)
    : Control(container, std::move(name), new GroupWidget) {
  apply_scale();
}

void Frame::set_caption(std::string caption) {
  caption_ = std::move(caption);
  as_group(widget()).setTitle(detail::qstr(caption_));
}

void Frame::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

// The caption alone takes the colour: the controls inside keep theirs.
void Frame::set_fore_color(Color c) {
  fore_ = c;
  static_cast<GroupWidget*>(widget())->caption_color = detail::to_qcolor(c);
  widget()->update();
}

void Frame::set_back_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::Window, detail::to_qcolor(c));
  widget()->setPalette(p);
  widget()->setAutoFillBackground(true);
}

void Frame::set_border(bool shown) {
  border_ = shown;
  static_cast<GroupWidget*>(widget())->border = shown;
  widget()->update();
}

void Frame::set_accessible_name(const std::string& name) {
  widget()->setAccessibleName(detail::qstr(name));
}

Window& Frame::window() { return container().window(); }

void Frame::show_on_screen(bool visible) {
  Control::show_on_screen(visible);
  WindowWidget::of(window()).drawing_changed();
}

QWidget* Frame::content_widget() { return widget(); }

void Frame::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  Control::apply_scale();
  for (Control* c : controls()) c->apply_scale();
}

}  // namespace ui
