#include "ui/key_text.h"

#include <QKeyEvent>

#include "ui/virtual_key.h"

namespace ui {

namespace {

// The combining mark of a dead accent key; null when the key is not one.
QChar combining_mark(int key) {
  switch (key) {
    case Qt::Key_Dead_Grave:
      return QChar(0x0300);
    case Qt::Key_Dead_Acute:
      return QChar(0x0301);
    case Qt::Key_Dead_Circumflex:
      return QChar(0x0302);
    case Qt::Key_Dead_Tilde:
      return QChar(0x0303);
    case Qt::Key_Dead_Diaeresis:
      return QChar(0x0308);
    case Qt::Key_Dead_Cedilla:
      return QChar(0x0327);
    default:
      return QChar();
  }
}

// The accent on its own, as a desktop types it when the next key takes no accent.
QString spacing_accent(QChar mark) {
  switch (mark.unicode()) {
    case 0x0300:
      return QStringLiteral("`");
    case 0x0301:
      return QString(QChar(0x00B4));
    case 0x0302:
      return QStringLiteral("^");
    case 0x0303:
      return QStringLiteral("~");
    case 0x0308:
      return QString(QChar(0x00A8));
    case 0x0327:
      return QString(QChar(0x00B8));
    default:
      return QString();
  }
}

QString printable(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) out += c;
  }
  return out;
}

}  // namespace

std::pair<quint32, int> KeyText::id(const QKeyEvent& event) {
  // The scan code names the physical key, whatever the modifiers make of it; the offscreen
  // platform has none, so the Qt key stands in.
  if (event.nativeScanCode() != 0) return {event.nativeScanCode(), 0};
  return {0, event.key()};
}

std::string KeyText::press(const QKeyEvent& event) {
  if (const QChar mark = combining_mark(event.key()); !mark.isNull()) {
    // A second dead key types the first accent alone.
    const QString before = dead_accent_.isEmpty() ? QString() : spacing_accent(dead_accent_[0]);
    dead_accent_ = QString(mark);
    pressed_[id(event)] = before.toStdString();
    return before.toStdString();
  }
  QString text = printable(event.text());
  const int vk_code = virtual_key(event);
  if (event.modifiers() & Qt::KeypadModifier && vk_code >= vk::numpad0 &&
      vk_code <= vk::numpad0 + 9) {
    text = QString(QChar(u'0' + (vk_code - vk::numpad0)));
  }
  if (!dead_accent_.isEmpty() && !text.isEmpty()) {
    const QString composed = (text.left(1) + dead_accent_).normalized(QString::NormalizationForm_C);
    if (composed.size() == 1) {
      text = composed + text.mid(1);
    } else if (text == QStringLiteral(" ")) {
      text = spacing_accent(dead_accent_[0]);
    } else {
      text = spacing_accent(dead_accent_[0]) + text;
    }
    dead_accent_.clear();
  }
  std::string utf8 = text.toStdString();
  pressed_[id(event)] = utf8;
  return utf8;
}

std::string KeyText::release(const QKeyEvent& event) {
  const auto found = pressed_.find(id(event));
  if (found == pressed_.end()) return {};
  std::string text = std::move(found->second);
  pressed_.erase(found);
  return text;
}

}  // namespace ui
