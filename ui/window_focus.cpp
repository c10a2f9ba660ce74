// The keyboard focus of a window: the rest where no control has it, and the arrow keys that
// move through a list of controls laid out in columns.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/control.h"
#include "ui/window.h"

namespace ui {

void Window::set_focus_rest(bool on) {
  focus_rest_ = on;
  widget()->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  // Held by the window, the focus comes back to it when the window is activated: Qt would
  // otherwise give it to the first control.
  if (on) clear_focus();
}

void Window::clear_focus() {
  if (focus_rest_) {
    widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* focus = widget()->focusWidget();
  if (focus && focus != widget()) focus->clearFocus();
}

bool Window::tab_to_next(bool forward) {
  if (!focus_rest_) return false;
  // The controls in the order they were made, each that follows another moved beside it.
  std::vector<const Control*> order;
  for (const Control* c : controls()) {
    const Control* after = c->tab_follows();
    const auto at = after ? std::find(order.begin(), order.end(), after) : order.end();
    order.insert(at == order.end() ? order.end() : at + 1, c);
  }
  // The rest is the stop before the first control.
  std::vector<const Control*> stops{nullptr};
  for (const Control* c : order)
    if (c->visible() && c->enabled() && c->tab_stop() && c->widget()->isVisibleTo(widget()))
      stops.push_back(c);
  const auto here = std::find(stops.begin(), stops.end(), focused_control());
  const auto from = static_cast<std::size_t>(here == stops.end() ? 0 : here - stops.begin());
  const std::size_t n = stops.size();
  const Control* to = stops[forward ? (from + 1) % n : (from + n - 1) % n];
  if (to)
    to->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  else
    widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

const Control* Window::focused_control() const {
  QWidget* focus = widget()->focusWidget();
  if (!focus || !focus->hasFocus()) return nullptr;
  for (const Control* c : controls())
    if (c->widget() == focus) return c;
  return nullptr;
}

void Window::add_arrow_group(std::function<std::vector<const Control*>()> members) {
  arrow_groups_.push_back(std::move(members));
}

namespace {

std::vector<const Control*> reachable(const std::vector<const Control*>& members) {
  std::vector<const Control*> out;
  for (const Control* c : members)
    if (c->visible() && c->enabled() && c->tab_stop()) out.push_back(c);
  return out;
}

// The control the key leads to from `from` (an index into `group`).
const Control* next_by_arrow(const std::vector<const Control*>& group, std::size_t from, int key) {
  const std::size_t n = group.size();
  if (key == Qt::Key_Down) return group[(from + 1) % n];
  if (key == Qt::Key_Up) return group[(from + n - 1) % n];
  std::vector<int> columns;
  for (const Control* c : group) columns.push_back(c->left());
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  const auto here =
      std::find(columns.begin(), columns.end(), group[from]->left()) - columns.begin();
  const auto count = static_cast<long>(columns.size());
  const int target = columns[static_cast<std::size_t>(
      key == Qt::Key_Right ? (here + 1) % count : (here + count - 1) % count)];
  const Control* best = nullptr;
  for (const Control* c : group) {
    if (c->left() != target) continue;
    if (!best ||
        std::abs(c->top() - group[from]->top()) < std::abs(best->top() - group[from]->top()))
      best = c;
  }
  return best;
}

}  // namespace

bool Window::arrow_key(int key) {
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
    return false;
  const Control* focused = focused_control();
  const bool nothing_focused = !focused;
  for (const auto& members : arrow_groups_) {
    const std::vector<const Control*> group = reachable(members());
    if (group.empty()) continue;
    if (nothing_focused) {
      group.front()->widget()->setFocus(Qt::TabFocusReason);
      return true;
    }
    const auto at = std::find(group.begin(), group.end(), focused);
    if (at == group.end()) continue;
    if (const Control* to = next_by_arrow(group, static_cast<std::size_t>(at - group.begin()), key))
      to->widget()->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

}  // namespace ui
