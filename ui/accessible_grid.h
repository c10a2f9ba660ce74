#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/geometry.h"
#include "ui/picture.h"

namespace ui {

// A picture that draws a grid of cells, made readable cell by cell by assistive technology
// (a table whose cells carry a name each) and walked with the arrow keys: the picture takes the
// keyboard focus, the cell reached is the focused one, and the picture is drawn again so that
// it can frame it.
class AccessibleGrid {
 public:
  // `cell` gives where cell (row, column) stands in the picture, as fractions of its width and
  // height (0 to 1).
  AccessibleGrid(Picture& picture, int rows, int columns,
                 std::function<Area(int row, int column)> cell);
  ~AccessibleGrid();
  AccessibleGrid(const AccessibleGrid&) = delete;
  AccessibleGrid& operator=(const AccessibleGrid&) = delete;

  void set_name(const std::string& name);  // the whole grid's
  void set_cell_name(int row, int column, const std::string& name);
  const std::string& cell_name(int row, int column) const;
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int current_row() const { return current_ / columns_; }
  int current_column() const { return current_ % columns_; }
  // Where the cell stands in the picture, as fractions of its size.
  Area cell_area(int row, int column) const { return cell_(row, column); }
  // The picture holds the keyboard focus: the current cell is the one a reader is on.
  bool has_focus() const;

  // Moves the current cell by whole cells, staying inside the grid.
  void move(int rows, int columns);

  // For the platform layer's accessible interfaces.
  struct Detail;

 private:
  Picture& picture_;
  int rows_;
  int columns_;
  std::function<Area(int, int)> cell_;
  std::vector<std::string> names_;
  int current_ = 0;
  std::unique_ptr<Detail> detail_;
};

}  // namespace ui
