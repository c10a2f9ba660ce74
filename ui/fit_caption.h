#pragma once

#include <string>

#include "ui/geometry.h"

namespace ui {

class Label;

// Puts a name in an auto-sized label so that it takes at most max_width twips: in `font` when
// it fits, else in a smaller size of it (down to `smallest` times its size), else at that size
// cut short with an ellipsis. Returns true when the whole text is shown.
bool fit_caption(Label& label, const std::string& text, const Font& font, int max_width,
                 double smallest = 0.6);

}  // namespace ui
