#pragma once

#include <vector>

class QWidget;

namespace ui {

class Control;
class Window;

// Something controls can be placed in: a window, or a frame inside one. Positions of the
// controls are relative to it.
class Container {
 public:
  virtual ~Container() = default;
  virtual Window& window() = 0;
  virtual QWidget* content_widget() = 0;

  void add(Control* c);
  void remove(Control* c);
  const std::vector<Control*>& controls() const { return controls_; }

  // Hides every control placed in it but the ones kept, so that a screen made of the same
  // controls as the others only names what it shows.
  void hide_all_controls(const std::vector<const Control*>& kept = {});

 private:
  std::vector<Control*> controls_;
};

}  // namespace ui
