#include "ui/qt_message_boxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/qt_convert.h"

namespace ui {

namespace {

QMessageBox::Icon to_qt(Icon icon) {
  switch (icon) {
    case Icon::critical:
      return QMessageBox::Critical;
    case Icon::question:
      return QMessageBox::Question;
    case Icon::exclamation:
      return QMessageBox::Warning;
    case Icon::information:
      return QMessageBox::Information;
    case Icon::none:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons to_qt(Buttons buttons) {
  switch (buttons) {
    case Buttons::ok_cancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::yes_no:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::yes_no_cancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::ok:
      break;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton to_qt(Answer answer) {
  switch (answer) {
    case Answer::cancel:
      return QMessageBox::Cancel;
    case Answer::yes:
      return QMessageBox::Yes;
    case Answer::no:
      return QMessageBox::No;
    case Answer::ok:
      break;
  }
  return QMessageBox::Ok;
}

// What closing the box without a button (Escape, the close button) means.
Answer dismissed(Buttons buttons) {
  switch (buttons) {
    case Buttons::ok_cancel:
    case Buttons::yes_no_cancel:
      return Answer::cancel;
    case Buttons::yes_no:
      return Answer::no;
    case Buttons::ok:
      break;
  }
  return Answer::ok;
}

}  // namespace

Answer QtMessageBoxes::show(const Message& message) {
  QMessageBox box(to_qt(message.icon), detail::qstr(message.title), detail::qstr(message.text),
                  to_qt(message.buttons), QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(to_qt(message.default_answer));
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return Answer::ok;
    case QMessageBox::Cancel:
      return Answer::cancel;
    case QMessageBox::Yes:
      return Answer::yes;
    case QMessageBox::No:
      return Answer::no;
    default:
      return dismissed(message.buttons);
  }
}

std::optional<std::string> QtMessageBoxes::ask_password(const std::string& text,
                                                        const std::string& title) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(detail::qstr(title));
  box.setLabelText(detail::qstr(text));
  box.setTextEchoMode(QLineEdit::Password);
  box.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return detail::str(box.textValue());
}

}  // namespace ui
