#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

// A text label. Captions are UTF-8; "\n\r", "\r\n", "\n" all break the line on screen while
// caption() returns the text exactly as set.
class Label : public Control {
 public:
  Label(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);

  Color fore_color() const { return fore_; }
  void set_fore_color(Color c);
  Color back_color() const { return back_; }
  void set_back_color(Color c);  // also makes the label opaque
  void set_transparent(bool transparent);
  bool transparent() const { return transparent_; }

  const Font& font() const { return font_; }
  void set_font(Font f);
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a);
  // Captions sit at the top of the label unless centred vertically (labels drawn as buttons).
  bool vertical_center() const { return vertical_center_; }
  void set_vertical_center(bool on);

  // A thin black line around the label (fields that show what is typed).
  bool border() const { return border_; }
  void set_border(bool single_line);

  // When on, width and height follow the caption and font (multi-line captions included).
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool on);

  // Width in twips the caption takes in the label's font, whatever auto_size says.
  int text_width() const;

  // A clickable label shows the pointing hand and runs the handler on a left click while it is
  // visible and enabled.
  void on_click(std::function<void()> handler);
  bool clickable() const { return static_cast<bool>(click_); }
  // Runs the click handler as a user's click would (nothing when hidden or disabled).
  void click();

  // Copies the design properties of another label (caption, colours, font, alignment, size,
  // auto size, click handler), as a control array does for a new element. Position too.
  void copy_properties_from(const Label& other);

  void apply_scale() override;

 private:
  void refresh();
  void refresh_colors();
  void refresh_text();
  std::string caption_;
  Color fore_ = black;
  Color back_ = white;
  bool transparent_ = false;
  Font font_;
  Alignment alignment_ = Alignment::left;
  bool vertical_center_ = false;
  bool auto_size_ = false;
  bool border_ = false;
  std::function<void()> click_;
};

}  // namespace ui
