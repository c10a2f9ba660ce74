#include "ui/list_view.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

QTreeWidget& as_tree(QWidget* w) { return *static_cast<QTreeWidget*>(w); }

}  // namespace

ListView::ListView(Container& container, std::string name)
    : Control(container, std::move(name), new QTreeWidget) {
  QTreeWidget& tree = as_tree(widget());
  tree.setRootIsDecorated(false);
  tree.setUniformRowHeights(true);
  tree.setAlternatingRowColors(true);
  tree.setSelectionMode(QAbstractItemView::SingleSelection);
  tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tree.setWordWrap(false);
  tree.setTextElideMode(Qt::ElideRight);
  tree.header()->setSectionsMovable(false);
  tree.header()->setStretchLastSection(true);
  QObject::connect(&tree, &QTreeWidget::currentItemChanged, [this] {
    if (!click_) return;
    auto handler = click_;
    handler();
  });
  // Enter is left to the window (its default button answers it).
  QObject::connect(&tree, &QTreeWidget::itemDoubleClicked, [this] {
    if (!double_click_) return;
    auto handler = double_click_;
    handler();
  });
  // Tick boxes: Qt reports any change of an item; only a change of its tick reaches the handler.
  QObject::connect(&tree, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int column) {
    if (!checkable_ || column != 0) return;
    const int row = as_tree(widget()).indexOfTopLevelItem(item);
    if (row < 0 || static_cast<std::size_t>(row) >= ticks_.size()) return;
    const bool now = item->checkState(0) == Qt::Checked;
    if (ticks_[static_cast<std::size_t>(row)] == now) return;
    ticks_[static_cast<std::size_t>(row)] = now;
    if (!check_) return;
    auto handler = check_;
    handler(row);
  });
  route_keys(container.window(), widget());
  apply_scale();
}

void ListView::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void ListView::set_columns(std::vector<std::string> headers, std::vector<int> widths) {
  QStringList titres;
  for (const std::string& h : headers) titres << detail::qstr(h);
  as_tree(widget()).setColumnCount(static_cast<int>(headers.size()));
  as_tree(widget()).setHeaderLabels(titres);
  widths_ = std::move(widths);
  apply_scale();
}

void ListView::clear() {
  as_tree(widget()).clear();
  ticks_.clear();
}

void ListView::add_row(const std::vector<std::string>& cells) {
  QStringList textes;
  for (const std::string& c : cells) textes << detail::qstr(c);
  auto* item = new QTreeWidgetItem(textes);
  // A cell cut by its column still reads whole when the pointer rests on it.
  for (int k = 0; k < textes.size(); ++k) item->setToolTip(k, textes[k]);
  if (checkable_) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    ticks_.push_back(true);
  }
  as_tree(widget()).addTopLevelItem(item);
}

void ListView::set_checkable(bool checkable) { checkable_ = checkable; }

bool ListView::checked(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < ticks_.size() &&
         ticks_[static_cast<std::size_t>(row)];
}

void ListView::set_checked(int row, bool checked) {
  QTreeWidgetItem* item = as_tree(widget()).topLevelItem(row);
  if (item && checkable_) item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void ListView::set_cell(int row, int column, const std::string& text) {
  QTreeWidgetItem* item = as_tree(widget()).topLevelItem(row);
  if (!item) return;
  item->setText(column, detail::qstr(text));
  item->setToolTip(column, detail::qstr(text));
}

int ListView::row_count() const { return as_tree(widget()).topLevelItemCount(); }

std::string ListView::cell(int row, int column) const {
  const QTreeWidgetItem* item = as_tree(widget()).topLevelItem(row);
  return item ? detail::str(item->text(column)) : std::string();
}

int ListView::list_index() const {
  const QTreeWidget& tree = as_tree(widget());
  return tree.currentItem() ? tree.indexOfTopLevelItem(tree.currentItem()) : -1;
}

void ListView::set_list_index(int row) {
  QTreeWidget& tree = as_tree(widget());
  tree.setCurrentItem(row >= 0 ? tree.topLevelItem(row) : nullptr);
}

void ListView::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void ListView::on_check(std::function<void(int row)> handler) { check_ = std::move(handler); }

void ListView::on_double_click(std::function<void()> handler) {
  double_click_ = std::move(handler);
}

void ListView::apply_scale() {
  QTreeWidget& tree = as_tree(widget());
  tree.setFont(detail::to_qfont(font_, scale(), text_style()));
  for (std::size_t k = 0; k + 1 < widths_.size(); ++k)
    tree.setColumnWidth(static_cast<int>(k), detail::to_px(widths_[k], scale()));
  Control::apply_scale();
}

}  // namespace ui
