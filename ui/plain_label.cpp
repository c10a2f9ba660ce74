#include "ui/plain_label.h"

#include <utility>

namespace ui {

void plain_label(Label& l, std::string caption, Font font, Color color) {
  l.set_font(std::move(font));
  l.set_fore_color(color);
  l.set_transparent(true);
  l.set_auto_size(true);
  l.set_caption(std::move(caption));
}

}  // namespace ui
