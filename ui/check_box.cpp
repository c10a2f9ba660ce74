#include "ui/check_box.h"

#include <QCheckBox>
#include <optional>

#include "ui/container.h"
#include "ui/mark_style.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// Every way the mark changes, a click, Space or the toggle and press actions of assistive
// technology, comes through the widget's toggled signal to set_value, like a change made in
// code.
class CheckWidget : public QCheckBox {
 public:
  explicit CheckWidget(CheckBox& owner) {
    connect(this, &QAbstractButton::toggled, this,
            [&owner](bool on) { owner.set_value(on ? 1 : 0); });
  }
  MarkStyle& marks() { return *marks_; }

 protected:
  // The whole control takes the click, not only its mark and caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  MarkStyle* marks_ = new MarkStyle(this);
};

QCheckBox& as_check(QWidget* w) { return *static_cast<QCheckBox*>(w); }

void set_colors(QWidget* w, std::optional<Color> fore, std::optional<Color> back) {
  QPalette p = w->palette();
  if (fore) p.setColor(QPalette::WindowText, detail::to_qcolor(*fore));
  if (back) {
    p.setColor(QPalette::Window, detail::to_qcolor(*back));
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

}  // namespace

CheckBox::CheckBox(Container& container, std::string name)
    : Control(container, std::move(name), new CheckWidget(*this)) {
  route_keys(container.window(), widget());
  apply_scale();
}

void CheckBox::set_caption(std::string caption) {
  caption_ = std::move(caption);
  as_check(widget()).setText(detail::qstr(caption_));
}

void CheckBox::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void CheckBox::set_fore_color(Color c) { set_colors(widget(), c, std::nullopt); }

void CheckBox::set_back_color(Color c) { set_colors(widget(), std::nullopt, c); }

void CheckBox::set_value(int value) {
  const int v = value ? 1 : 0;
  if (v == value_) return;
  value_ = v;
  // Its toggled signal comes back here and finds the value already set.
  as_check(widget()).setChecked(v == 1);
  if (!click_) return;
  auto handler = click_;
  handler();
}

void CheckBox::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void CheckBox::click() {
  if (visible() && enabled()) set_value(value_ ? 0 : 1);
}

void CheckBox::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  static_cast<CheckWidget*>(widget())->marks().set_scale(scale());
  Control::apply_scale();
}

}  // namespace ui
