#pragma once

#include <string>

#include "ui/container.h"
#include "ui/control.h"

namespace ui {

// A frame with a caption; the controls placed in it are positioned relative to it and its
// option buttons form their own group.
class Frame : public Control, public Container {
 public:
  Frame(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  void set_font(Font f);
  void set_fore_color(Color c);  // the caption's colour
  Color fore_color() const { return fore_; }
  void set_back_color(Color c);
  // A frame without border nor caption only groups its option buttons; assistive technology
  // then takes the group's name from set_accessible_name.
  void set_border(bool shown);
  bool border() const { return border_; }
  void set_accessible_name(const std::string& name);

  Window& window() override;
  QWidget* content_widget() override;
  void apply_scale() override;

 protected:
  // The lines inside, drawn by the window, come and go with the frame.
  void show_on_screen(bool visible) override;

 private:
  std::string caption_;
  Color fore_ = black;
  bool border_ = true;
  Font font_{"MS Sans Serif", 8};
};

}  // namespace ui
