#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

// A check box; value 0 (unticked) or 1 (ticked). Setting the value in code runs the click
// handler when the value changes, as a click does.
class CheckBox : public Control {
 public:
  CheckBox(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  void set_font(Font f);
  void set_fore_color(Color c);
  void set_back_color(Color c);
  int value() const { return value_; }
  void set_value(int value);

  void on_click(std::function<void()> handler);
  void click();  // toggles, as the user's click

  void apply_scale() override;

 private:
  std::string caption_;
  Font font_{"MS Sans Serif", 8};
  int value_ = 0;
  std::function<void()> click_;
};

}  // namespace ui
