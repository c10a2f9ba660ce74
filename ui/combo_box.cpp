#include "ui/combo_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

class ComboBoxAccess {
 public:
  static QComboBox& combo(ComboBox& box) { return *static_cast<QComboBox*>(box.widget()); }

  // The widget shows what the control holds, without Qt signals reaching the handlers.
  static void sync(ComboBox& box) {
    QComboBox& c = combo(box);
    const QSignalBlocker quiet(c);
    c.setCurrentIndex(box.index_);
    c.setEditText(detail::qstr(box.text_));
  }

  static int find(const ComboBox& box, const std::string& text) {
    const auto it = std::find(box.items_.begin(), box.items_.end(), text);
    return it == box.items_.end() ? -1 : static_cast<int>(it - box.items_.begin());
  }

  static void chosen(ComboBox& box, int index) {
    if (index < 0 || index >= box.list_count()) return;
    box.index_ = index;
    box.text_ = box.items_[static_cast<std::size_t>(index)];
    run(box.click_);
  }

  // Typed text selects the item it spells, if any.
  static void edited(ComboBox& box, const QString& text) {
    box.text_ = detail::str(text);
    box.index_ = find(box, box.text_);
    run(box.change_);
  }

  static void key(ComboBox& box, const QKeyEvent& event) {
    const auto up = box.key_up_;
    feed_key_handlers(event, up, {});
  }

  static void run(const std::function<void()>& handler) {
    if (!handler) return;
    auto copy = handler;
    copy();
  }
};

ComboBox::ComboBox(Container& container, std::string name)
    : Control(container, std::move(name), new QComboBox) {
  auto& combo = ComboBoxAccess::combo(*this);
  combo.setEditable(true);
  // Enter in the text line must not add the text to the list.
  combo.setInsertPolicy(QComboBox::NoInsert);
  combo.setCompleter(nullptr);
  QObject::connect(&combo, &QComboBox::activated,
                   [this](int index) { ComboBoxAccess::chosen(*this, index); });
  QObject::connect(combo.lineEdit(), &QLineEdit::textEdited,
                   [this](const QString& text) { ComboBoxAccess::edited(*this, text); });
  route_keys(container.window(), widget(),
             [this](const QKeyEvent& event) { ComboBoxAccess::key(*this, event); });
  ComboBoxAccess::sync(*this);
  apply_scale();
}

void ComboBox::add_item(std::string item) {
  {
    const QSignalBlocker quiet(widget());
    ComboBoxAccess::combo(*this).addItem(detail::qstr(item));
  }
  items_.push_back(std::move(item));
  ComboBoxAccess::sync(*this);
}

void ComboBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) return;
  items_.erase(items_.begin() + index);
  {
    const QSignalBlocker quiet(widget());
    ComboBoxAccess::combo(*this).removeItem(index);
  }
  if (index_ == index) {
    index_ = -1;
  } else if (index_ > index) {
    --index_;
  }
  ComboBoxAccess::sync(*this);
}

void ComboBox::set_item(int index, std::string item) {
  if (index < 0 || index >= list_count()) return;
  {
    const QSignalBlocker quiet(widget());
    ComboBoxAccess::combo(*this).setItemText(index, detail::qstr(item));
  }
  items_[static_cast<std::size_t>(index)] = std::move(item);
  if (index_ == index) text_ = items_[static_cast<std::size_t>(index)];
  ComboBoxAccess::sync(*this);
}

void ComboBox::clear() {
  items_.clear();
  index_ = -1;
  text_.clear();
  {
    const QSignalBlocker quiet(widget());
    ComboBoxAccess::combo(*this).clear();
  }
  ComboBoxAccess::sync(*this);
}

void ComboBox::set_list_index(int index) {
  if (index < -1 || index >= list_count() || index == index_) return;
  index_ = index;
  text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
  ComboBoxAccess::sync(*this);
  ComboBoxAccess::run(click_);
}

void ComboBox::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  index_ = ComboBoxAccess::find(*this, text_);
  ComboBoxAccess::sync(*this);
  ComboBoxAccess::run(change_);
}

void ComboBox::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void ComboBox::set_fore_color(Color c) {
  fore_ = c;
  QPalette p = widget()->palette();
  p.setColor(QPalette::Active, QPalette::Text, detail::to_qcolor(c));
  p.setColor(QPalette::Inactive, QPalette::Text, detail::to_qcolor(c));
  widget()->setPalette(p);
  QLineEdit* edit = ComboBoxAccess::combo(*this).lineEdit();
  if (edit) edit->setPalette(p);
}

void ComboBox::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void ComboBox::on_change(std::function<void()> handler) { change_ = std::move(handler); }

void ComboBox::on_key_up(std::function<void(int, int)> handler) { key_up_ = std::move(handler); }

void ComboBox::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale()));
  Control::apply_scale();
}

}  // namespace ui
