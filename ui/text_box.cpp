#include "ui/text_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/container.h"
#include "ui/label.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

class TextBoxAccess {
 public:
  static void changed(TextBox& box, const QString& text) {
    box.text_ = detail::str(text);
    if (!box.change_) return;
    auto handler = box.change_;
    handler();
  }
  static void key(TextBox& box, const QKeyEvent& event) {
    const auto up = box.key_up_;
    const auto down = box.key_down_;
    feed_key_handlers(event, up, down);
  }
};

namespace {
QLineEdit& as_edit(QWidget* w) { return *static_cast<QLineEdit*>(w); }
}  // namespace

TextBox::TextBox(Container& container, std::string name)
    : Control(container, std::move(name), new QLineEdit) {
  QObject::connect(&as_edit(widget()), &QLineEdit::textChanged,
                   [this](const QString& text) { TextBoxAccess::changed(*this, text); });
  route_keys(container.window(), widget(),
             [this](const QKeyEvent& event) { TextBoxAccess::key(*this, event); });
  apply_scale();
}

void TextBox::set_text(std::string text) {
  QLineEdit& edit = as_edit(widget());
  const QString shown = detail::qstr(text);
  if (edit.text() == shown) return;
  // Qt's own signal stays quiet; the change handler runs once, as for typing.
  {
    const QSignalBlocker quiet(edit);
    edit.setText(shown);
  }
  TextBoxAccess::changed(*this, edit.text());
}

void TextBox::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void TextBox::set_max_length(int characters) {
  as_edit(widget()).setMaxLength(characters > 0 ? characters : 32767);
}

void TextBox::set_password_char(char c) {
  as_edit(widget()).setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TextBox::set_label(const Label& label) {
  // Qt names a field after the label whose buddy it is, among the field's siblings; a buddy's
  // label would show an ampersand as a shortcut mark.
  auto* qlabel = qobject_cast<QLabel*>(label.widget());
  if (qlabel && qlabel->parentWidget() == widget()->parentWidget() &&
      label.caption().find('&') == std::string::npos) {
    qlabel->setBuddy(widget());
  } else {
    set_accessible_name(label.caption());
  }
}

void TextBox::set_accessible_name(const std::string& name) {
  widget()->setAccessibleName(detail::qstr(name));
}

void TextBox::on_change(std::function<void()> handler) { change_ = std::move(handler); }

void TextBox::on_key_up(std::function<void(int, int)> handler) { key_up_ = std::move(handler); }

void TextBox::on_key_down(std::function<void(int, int)> handler) { key_down_ = std::move(handler); }

void TextBox::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  Control::apply_scale();
}

}  // namespace ui
