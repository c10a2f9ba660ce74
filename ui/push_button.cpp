#include "ui/push_button.h"

#include <QPushButton>

#include "ui/container.h"
#include "ui/frame.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

QPushButton& as_button(QWidget* w) { return *static_cast<QPushButton*>(w); }

// One default button per window, frames included.
void clear_defaults(const std::vector<Control*>& controls, const PushButton* keep,
                    const std::function<void(PushButton&)>& clear) {
  for (Control* c : controls) {
    if (auto* b = dynamic_cast<PushButton*>(c); b && b != keep && b->is_default()) clear(*b);
    if (auto* f = dynamic_cast<Frame*>(c)) clear_defaults(f->controls(), keep, clear);
  }
}

}  // namespace

PushButton::PushButton(Container& container, std::string name)
    : Control(container, std::move(name), new QPushButton) {
  QPushButton& button = as_button(widget());
  // Enter on a focused button presses it: the keyboard alone can answer a window.
  button.setAutoDefault(true);
  QObject::connect(&button, &QPushButton::clicked, [this] {
    if (!click_) return;
    auto handler = click_;
    handler();
  });
  route_keys(container.window(), widget());
  apply_scale();
}

void PushButton::set_caption(std::string caption) {
  caption_ = std::move(caption);
  as_button(widget()).setText(detail::qstr(caption_));
}

void PushButton::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void PushButton::set_default(bool on) {
  if (on) {
    clear_defaults(container().window().controls(), this, [](PushButton& b) {
      b.default_ = false;
      as_button(b.widget()).setDefault(false);
    });
  }
  default_ = on;
  as_button(widget()).setDefault(on);
}

void PushButton::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void PushButton::click() {
  if (!click_ || !visible() || !enabled()) return;
  auto handler = click_;
  handler();
}

void PushButton::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  Control::apply_scale();
}

}  // namespace ui
