#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// An editable combo box: a list of items and a text line. Only a choice in the open list (a
// click, or the arrow keys then Enter) runs the click handler, and setting list_index in code;
// text typed in the line, even when it spells an item, is only text (the change handler). The
// arrow keys on the closed box open its list. -1 means no item.
class ComboBox : public Control {
 public:
  ComboBox(Container& container, std::string name);

  void add_item(std::string item);
  void remove_item(int index);
  void set_item(int index, std::string item);  // replaces an item; the text follows when selected
  void clear();
  int list_count() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  int list_index() const { return index_; }
  void set_list_index(int index);
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  void set_font(Font f);
  Color fore_color() const { return fore_; }
  void set_fore_color(Color c);  // the colour of the text line and of the items

  void on_click(std::function<void()> handler);   // an item chosen
  void on_change(std::function<void()> handler);  // the text edited
  void on_key_up(std::function<void(int key, int shift)> handler);

  void apply_scale() override;

 private:
  friend class ComboBoxAccess;
  std::vector<std::string> items_;
  int index_ = -1;
  std::string text_;
  Color fore_ = black;
  Font font_{"MS Sans Serif", 8};
  std::function<void()> click_;
  std::function<void()> change_;
  std::function<void(int, int)> key_up_;
};

}  // namespace ui
