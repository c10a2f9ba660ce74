#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class PushButton : public Control {
 public:
  PushButton(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  void set_font(Font f);
  // The default button is pressed by Enter anywhere in its window.
  void set_default(bool on);
  bool is_default() const { return default_; }

  void on_click(std::function<void()> handler);
  void click();  // as a user's click (nothing when hidden or disabled)

  void apply_scale() override;

 private:
  std::string caption_;
  Font font_{"MS Sans Serif", 8};
  bool default_ = false;
  std::function<void()> click_;
};

}  // namespace ui
