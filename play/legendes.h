#pragma once

#include <string>

#include "ui/label.h"

namespace vimbalo {

// A label redraws itself at every change, and during a turn the answer must come back at once:
// captions and colours are set only when they differ.
inline void legende(ui::Label& l, const std::string& texte) {
  if (l.caption() != texte) l.set_caption(texte);
}

inline void couleur(ui::Label& l, ui::Color c) {
  if (l.fore_color() != c) l.set_fore_color(c);
}

}  // namespace vimbalo
