#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

// An option (radio) button. The option buttons of one container form one group: setting one
// clears the others. Setting the value to true in code runs the click handler, as a click does.
class OptionButton : public Control {
 public:
  OptionButton(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  void set_font(Font f);
  void set_fore_color(Color c);
  void set_back_color(Color c);
  bool value() const { return value_; }
  void set_value(bool value);

  void on_click(std::function<void()> handler);
  void click();  // selects it, as the user's click

  void apply_scale() override;

 private:
  std::string caption_;
  Font font_{"MS Sans Serif", 8};
  bool value_ = false;
  std::function<void()> click_;
};

}  // namespace ui
