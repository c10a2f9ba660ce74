#include "ui/container.h"

#include <algorithm>

namespace ui {

void Container::add(Control* c) { controls_.push_back(c); }

void Container::remove(Control* c) { std::erase(controls_, c); }

}  // namespace ui
