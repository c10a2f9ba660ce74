#include "ui/option_button.h"

#include <QRadioButton>

#include "ui/container.h"
#include "ui/mark_style.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// Qt's own exclusivity is off: the group is the container's option buttons, kept by
// set_value, and the user's click goes through it like a change made in code.
class OptionWidget : public QRadioButton {
 public:
  explicit OptionWidget(OptionButton& owner) : owner_(owner) { setAutoExclusive(false); }
  MarkStyle& marks() { return *marks_; }

 protected:
  // The whole control takes the click, not only its mark and caption: a child clicks
  // anywhere on the option's area.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void nextCheckState() override { owner_.set_value(true); }

 private:
  OptionButton& owner_;
  MarkStyle* marks_ = new MarkStyle(this);
};

QRadioButton& as_radio(QWidget* w) { return *static_cast<QRadioButton*>(w); }

}  // namespace

OptionButton::OptionButton(Container& container, std::string name)
    : Control(container, std::move(name), new OptionWidget(*this)) {
  route_keys(container.window(), widget());
  apply_scale();
}

void OptionButton::set_caption(std::string caption) {
  caption_ = std::move(caption);
  as_radio(widget()).setText(detail::qstr(caption_));
}

void OptionButton::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void OptionButton::set_fore_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::WindowText, detail::to_qcolor(c));
  widget()->setPalette(p);
}

void OptionButton::set_back_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::Window, detail::to_qcolor(c));
  widget()->setPalette(p);
  widget()->setAutoFillBackground(true);
}

void OptionButton::set_value(bool value) {
  if (value == value_) return;
  value_ = value;
  as_radio(widget()).setChecked(value);
  if (!value) return;
  for (Control* c : container().controls()) {
    auto* other = dynamic_cast<OptionButton*>(c);
    if (!other || other == this || !other->value_) continue;
    other->value_ = false;
    as_radio(other->widget()).setChecked(false);
  }
  if (!click_) return;
  auto handler = click_;
  handler();
}

void OptionButton::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void OptionButton::click() {
  if (visible() && enabled()) set_value(true);
}

void OptionButton::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale()));
  static_cast<OptionWidget*>(widget())->marks().set_scale(scale());
  Control::apply_scale();
}

}  // namespace ui
