#include "ui/accessible_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/qt_convert.h"

namespace ui {

namespace {

constexpr const char* grid_property = "ui_accessible_grid";

class GridAccessible;

// One cell: a name, a place on screen, focused when the grid has the focus and it is current.
class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(GridAccessible* grid, int index) : grid_(grid), index_(index) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

 private:
  GridAccessible* grid_;
  int index_;
};

class GridAccessible : public QAccessibleWidget {
 public:
  GridAccessible(QWidget* w, AccessibleGrid* grid)
      : QAccessibleWidget(w, QAccessible::Table), grid_(grid) {}
  ~GridAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  AccessibleGrid* grid() const {
    return static_cast<AccessibleGrid*>(widget()->property(grid_property).value<void*>());
  }
  bool live() const { return grid() == grid_; }
  int childCount() const override { return live() ? grid_->rows() * grid_->columns() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto& ids = const_cast<std::vector<QAccessible::Id>&>(ids_);
    if (ids.empty()) {
      ids.resize(static_cast<std::size_t>(childCount()));
      for (int k = 0; k < childCount(); ++k)
        ids[static_cast<std::size_t>(k)] = QAccessible::registerAccessibleInterface(
            new CellAccessible(const_cast<GridAccessible*>(this), k));
    }
    return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (int k = 0; k < static_cast<int>(ids_.size()); ++k)
      if (QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(k)]) == c) return k;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (!live() || !grid_->has_focus()) return nullptr;
    return child(grid_->current_row() * grid_->columns() + grid_->current_column());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int k = 0; k < childCount(); ++k)
      if (child(k)->rect().contains(x, y)) return child(k);
    return nullptr;
  }
  AccessibleGrid* cells() const { return grid_; }
  // Where a cell stands on screen.
  QRect cell_rect(int index) const {
    QWidget* w = widget();
    const Area a = grid_->cell_area(index / grid_->columns(), index % grid_->columns());
    const QPoint o = w->mapToGlobal(QPoint(0, 0));
    return QRect(o.x() + static_cast<int>(a.left * w->width()),
                 o.y() + static_cast<int>(a.top * w->height()),
                 static_cast<int>(a.width * w->width()), static_cast<int>(a.height * w->height()));
  }

 private:
  AccessibleGrid* grid_;
  std::vector<QAccessible::Id> ids_;
};

bool CellAccessible::isValid() const { return grid_->live(); }
QWindow* CellAccessible::window() const { return grid_->window(); }
QAccessibleInterface* CellAccessible::parent() const { return grid_; }

QString CellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !grid_->live()) return {};
  const AccessibleGrid& g = *grid_->cells();
  return detail::qstr(g.cell_name(index_ / g.columns(), index_ % g.columns()));
}

QRect CellAccessible::rect() const { return grid_->live() ? grid_->cell_rect(index_) : QRect(); }

QAccessible::State CellAccessible::state() const {
  QAccessible::State s;
  s.focusable = true;
  s.selectable = true;
  if (grid_->live()) {
    const AccessibleGrid& g = *grid_->cells();
    const bool current = index_ == g.current_row() * g.columns() + g.current_column();
    s.focused = current && g.has_focus();
    s.selected = current;
  }
  return s;
}

QAccessibleInterface* grid_accessible(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  auto* grid = static_cast<AccessibleGrid*>(w->property(grid_property).value<void*>());
  return grid ? new GridAccessible(w, grid) : nullptr;
}

}  // namespace

// The keys and the focus of the picture, watched from outside it.
struct AccessibleGrid::Detail : QObject {
  explicit Detail(AccessibleGrid& g) : grid(g) {}
  AccessibleGrid& grid;

  void announce() {
    QWidget* w = grid.picture_.widget();
    w->update();
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) return;
    QAccessibleInterface* cell = iface->child(grid.current_);
    if (!cell) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      if (e->type() == QEvent::FocusIn) announce();
      grid.picture_.widget()->update();
      return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
      case Qt::Key_Left:
        grid.move(0, -1);
        return true;
      case Qt::Key_Right:
        grid.move(0, 1);
        return true;
      case Qt::Key_Up:
        grid.move(-1, 0);
        return true;
      case Qt::Key_Down:
        grid.move(1, 0);
        return true;
      case Qt::Key_Home:
        grid.move(0, -grid.columns_);
        return true;
      case Qt::Key_End:
        grid.move(0, grid.columns_);
        return true;
      default:
        return false;
    }
  }
};

AccessibleGrid::AccessibleGrid(Picture& picture, int rows, int columns,
                               std::function<Area(int, int)> cell)
    : picture_(picture),
      rows_(std::max(1, rows)),
      columns_(std::max(1, columns)),
      cell_(std::move(cell)),
      names_(static_cast<std::size_t>(rows_ * columns_)),
      detail_(std::make_unique<Detail>(*this)) {
  QAccessible::installFactory(grid_accessible);  // once: Qt keeps each factory one time
  QWidget* w = picture_.widget();
  w->setProperty(grid_property, QVariant::fromValue(static_cast<void*>(this)));
  w->setFocusPolicy(Qt::StrongFocus);
  w->installEventFilter(detail_.get());
}

AccessibleGrid::~AccessibleGrid() {
  QWidget* w = picture_.widget();
  w->removeEventFilter(detail_.get());
  w->setProperty(grid_property, QVariant());
}

void AccessibleGrid::set_name(const std::string& name) {
  picture_.widget()->setAccessibleName(detail::qstr(name));
}

void AccessibleGrid::set_cell_name(int row, int column, const std::string& name) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  names_[static_cast<std::size_t>(row * columns_ + column)] = name;
}

const std::string& AccessibleGrid::cell_name(int row, int column) const {
  static const std::string none;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return none;
  return names_[static_cast<std::size_t>(row * columns_ + column)];
}

bool AccessibleGrid::has_focus() const { return picture_.widget()->hasFocus(); }

void AccessibleGrid::move(int rows, int columns) {
  const int r = std::clamp(current_row() + rows, 0, rows_ - 1);
  const int c = std::clamp(current_column() + columns, 0, columns_ - 1);
  current_ = r * columns_ + c;
  detail_->announce();
}

}  // namespace ui
