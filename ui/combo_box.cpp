#include "ui/combo_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "ui/container.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// The list of an editable combo box is picked from only when it is open. Qt also reports as a
// choice the text typed in the line when it spells an entry (Enter, Tab, a click elsewhere) and
// the arrow keys or the wheel on the closed box: none of these is the teacher choosing an entry.
class ListCombo : public QComboBox {
 public:
  // True while the activation under way comes from the open list.
  bool from_list() const { return from_list_; }

  void showPopup() override {
    from_list_ = false;
    QComboBox::showPopup();
  }

  // The list closes first, then tells which entry was chosen; closed any other way (Escape, a
  // click outside), nothing follows, and the flag is dropped once the event is handled.
  void hidePopup() override {
    const bool was_open = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (!was_open) return;
    from_list_ = true;
    QTimer::singleShot(0, this, [this] { from_list_ = false; });
  }

  void done_with_activation() { from_list_ = false; }

 protected:
  // The arrow keys open the list instead of stepping through it unseen.
  void keyPressEvent(QKeyEvent* event) override {
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                      event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (step && !(event->modifiers() & Qt::ControlModifier)) {
      showPopup();
      return;
    }
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
      event->ignore();
      return;
    }
    QComboBox::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  bool from_list_ = false;
};

}  // namespace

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

  // An activation of the widget: a choice when it comes from the open list; otherwise the widget
  // is put back to what the control holds.
  static void activated(ComboBox& box, int index) {
    auto& c = static_cast<ListCombo&>(combo(box));
    if (!c.from_list()) {
      sync(box);
      return;
    }
    c.done_with_activation();
    chosen(box, index);
  }

  static void chosen(ComboBox& box, int index) {
    if (index < 0 || index >= box.list_count()) {
      sync(box);
      return;
    }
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
    : Control(container, std::move(name), new ListCombo) {
  auto& combo = ComboBoxAccess::combo(*this);
  combo.setEditable(true);
  // Enter in the text line must not add the text to the list.
  combo.setInsertPolicy(QComboBox::NoInsert);
  combo.setCompleter(nullptr);
  QObject::connect(&combo, &QComboBox::activated,
                   [this](int index) { ComboBoxAccess::activated(*this, index); });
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
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  Control::apply_scale();
}

}  // namespace ui
