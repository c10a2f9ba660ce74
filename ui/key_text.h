#pragma once

#include <QString>
#include <map>
#include <string>
#include <utility>

class QKeyEvent;

namespace ui {

// What the keys of one window typed, as text: a password is compared on the characters the
// person typed, not on the keys. A press gives its printable text (UTF-8): nothing for Shift,
// Caps Lock, Ctrl, AltGr, Enter or the arrows; a keypad digit gives its digit even with Num Lock
// off; a dead accent gives nothing and marks the next letter (^ then e types "ê"). A release
// gives the text of its own press, so that letting Shift go before the digit key still types
// the digit; a release whose press this window never saw types nothing.
class KeyText {
 public:
  std::string press(const QKeyEvent& event);
  std::string release(const QKeyEvent& event);

 private:
  static std::pair<quint32, int> id(const QKeyEvent& event);
  std::map<std::pair<quint32, int>, std::string> pressed_;
  QString dead_accent_;  // the combining mark a dead key left for the next letter
};

}  // namespace ui
