#pragma once

#include "ui/picture.h"

namespace vimbalo {

// The play screen's pictures, drawn to fit whatever area they are given.
// A grinning pumpkin with its stalk, grey outlines, black eyes and mouth: green and smiling.
ui::Picture::Drawing dessin_citrouille_gagne();
// The same pumpkin, red, with a downturned mouth.
ui::Picture::Drawing dessin_citrouille_perdu();
// The podium: three steps in magenta lines on black, 1 in the middle (highest), 2 left, 3 right.
ui::Picture::Drawing dessin_podium();

}  // namespace vimbalo
