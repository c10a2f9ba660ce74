#pragma once

#include <string>

#include "ui/geometry.h"
#include "ui/label.h"

namespace ui {

// A caption on its window's own background, as most of the screens' texts are: see-through
// (rows standing closer than the font's line height never blank out the one above), in the
// font and colour given, sizing itself to its text. The screen places and shows it.
void plain_label(Label& l, std::string caption, Font font, Color color = black);

}  // namespace ui
