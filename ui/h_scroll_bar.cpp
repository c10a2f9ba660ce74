#include "ui/h_scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

#include "ui/container.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {
QScrollBar& as_bar(QWidget* w) { return *static_cast<QScrollBar*>(w); }
}  // namespace

HScrollBar::HScrollBar(Container& container, std::string name)
    : Control(container, std::move(name), new QScrollBar(Qt::Horizontal)) {
  QScrollBar& bar = as_bar(widget());
  bar.setRange(min_, max_);
  bar.setValue(value_);
  QObject::connect(&bar, &QScrollBar::valueChanged, [this](int v) {
    value_ = v;
    if (!change_) return;
    auto handler = change_;
    handler();
  });
  route_keys(container.window(), widget());
}

void HScrollBar::set_value(int value) {
  const int v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  {
    const QSignalBlocker quiet(widget());
    as_bar(widget()).setValue(v);
  }
  value_ = v;
  if (!change_) return;
  auto handler = change_;
  handler();
}

void HScrollBar::set_range(int min, int max) {
  min_ = min;
  max_ = max;
  {
    const QSignalBlocker quiet(widget());
    as_bar(widget()).setRange(std::min(min, max), std::max(min, max));
  }
  // A value outside the new range moves into it, and that is a change.
  set_value(value_);
}

void HScrollBar::set_small_change(int step) { as_bar(widget()).setSingleStep(step); }

void HScrollBar::set_large_change(int step) { as_bar(widget()).setPageStep(step); }

void HScrollBar::on_change(std::function<void()> handler) { change_ = std::move(handler); }

}  // namespace ui
