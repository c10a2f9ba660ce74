#pragma once

#include <string>
#include <vector>

namespace ui {
class Container;
class Window;
}  // namespace ui

namespace vimbalo::test {

// Two controls a screen lays one over the other on purpose: captions written on a drawing, or the
// rows of a chart whose boxes are a little taller than the rows' pitch. A name ending in "_*"
// stands for every control of that array ("Eniv_*": Eniv_1, Eniv_2...).
struct Superposition {
  std::string premier;
  std::string second;
};

// What is wrong with the layout of a window as it stands, one line per fault: a visible control
// that leaves its window or frame, a caption cut in its label, two visible controls that run into
// each other (in the window, and inside each frame), unless the screen means them to. Every
// screen's captures are checked with it.
std::vector<std::string> defauts_de_disposition(const ui::Window& fenetre,
                                                const std::vector<Superposition>& voulues = {});

}  // namespace vimbalo::test
