#include "ui/container.h"

#include <algorithm>

#include "ui/control.h"

namespace ui {

void Container::add(Control* c) { controls_.push_back(c); }

void Container::remove(Control* c) { std::erase(controls_, c); }

void Container::hide_all_controls(const std::vector<const Control*>& kept) {
  for (Control* c : controls_)
    if (std::find(kept.begin(), kept.end(), c) == kept.end()) c->hide();
}

}  // namespace ui
