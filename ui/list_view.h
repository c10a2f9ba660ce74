#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// A read-only list of rows in columns, with a header and a scroll bar: rows picked one at a
// time by mouse or arrow keys. Column widths in twips, the last one taking what is left.
class ListView : public Control {
 public:
  ListView(Container& container, std::string name);

  void set_font(Font f);
  void set_columns(std::vector<std::string> headers, std::vector<int> widths);
  void clear();
  void add_row(const std::vector<std::string>& cells);
  int row_count() const;
  std::string cell(int row, int column) const;
  // The row picked, -1 when none. Setting it in code runs the click handler, as a pick does.
  int list_index() const;
  void set_list_index(int row);

  // Rows with a tick box in their first column, ticked when added: the mouse on the box or Space
  // on the row picked toggles it. Setting it in code runs the tick handler, as a click does.
  void set_checkable(bool checkable);
  bool checked(int row) const;
  void set_checked(int row, bool checked);
  void set_cell(int row, int column, const std::string& text);

  void on_click(std::function<void()> handler);
  void on_check(std::function<void(int row)> handler);
  void on_double_click(std::function<void()> handler);  // a double click on a row

  void apply_scale() override;

 private:
  Font font_{"Arial", 10};
  std::vector<int> widths_;
  std::function<void()> click_;
  std::function<void()> double_click_;
  std::function<void(int)> check_;
  bool checkable_ = false;
  std::vector<bool> ticks_;  // as last told to the handler
};

}  // namespace ui
