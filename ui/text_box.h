#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class Label;

// A one-line text box. Setting the text in code runs the change handler, as typing does.
class TextBox : public Control {
 public:
  TextBox(Container& container, std::string name);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  void set_font(Font f);
  void set_max_length(int characters);  // 0: no limit
  void set_password_char(char c);       // 0: shown in clear (a masked box is never read aloud)

  // The name assistive technology announces for the box, instead of its frame's caption: the
  // caption of the label beside it, which must stand in the same container, kept as it changes;
  // or, beside a control that is no label (a check box), a name of its own.
  void set_label(const Label& label);
  void set_accessible_name(const std::string& name);

  void on_change(std::function<void()> handler);
  // Key events of this box, as virtual key codes (the window's own handlers see them too).
  void on_key_up(std::function<void(int key, int shift)> handler);
  void on_key_down(std::function<void(int key, int shift)> handler);

  void apply_scale() override;

 private:
  friend class TextBoxAccess;
  std::string text_;
  Font font_{"MS Sans Serif", 8};
  std::function<void()> change_;
  std::function<void(int, int)> key_up_;
  std::function<void(int, int)> key_down_;
};

}  // namespace ui
