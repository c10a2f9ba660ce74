#include "ui/virtual_key.h"

#include <QKeyEvent>

namespace ui {

namespace {

// X11/evdev key codes of the top-row keys 1..9, 0: AZERTY gives &é"'(-è_çà there unshifted.
constexpr quint32 top_row_first = 10;
constexpr quint32 top_row_last = 19;

int keypad_key(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk::numpad0 + (key - Qt::Key_0);
  switch (key) {
    // Num Lock off: the keypad digits still count as digits, so a pupil is never stuck.
    case Qt::Key_Insert:
      return vk::numpad0 + 0;
    case Qt::Key_End:
      return vk::numpad0 + 1;
    case Qt::Key_Down:
      return vk::numpad0 + 2;
    case Qt::Key_PageDown:
      return vk::numpad0 + 3;
    case Qt::Key_Left:
      return vk::numpad0 + 4;
    case Qt::Key_Clear:
      return vk::numpad0 + 5;
    case Qt::Key_Right:
      return vk::numpad0 + 6;
    case Qt::Key_Home:
      return vk::numpad0 + 7;
    case Qt::Key_Up:
      return vk::numpad0 + 8;
    case Qt::Key_PageUp:
      return vk::numpad0 + 9;
    case Qt::Key_Asterisk:
      return vk::multiply;
    case Qt::Key_Plus:
      return vk::add;
    case Qt::Key_Minus:
      return vk::subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return vk::decimal;
    case Qt::Key_Slash:
      return vk::divide;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      return vk::enter;
    case Qt::Key_Delete:
      return vk::del;
    default:
      return -1;
  }
}

int main_key(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::letter_a + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk::digit0 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::f1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return vk::back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vk::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vk::enter;
    case Qt::Key_Shift:
      return vk::shift;
    case Qt::Key_Control:
      return vk::control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return vk::alt;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return vk::escape;
    case Qt::Key_Space:
      return vk::space;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return vk::left;
    case Qt::Key_Up:
      return vk::up;
    case Qt::Key_Right:
      return vk::right;
    case Qt::Key_Down:
      return vk::down;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return vk::del;
    case Qt::Key_NumLock:
      return 144;
    default:
      return 0;
  }
}

}  // namespace

int virtual_key(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int code = keypad_key(key); code >= 0) return code;
  }
  const quint32 scan = event.nativeScanCode();
  if (scan >= top_row_first && scan <= top_row_last) {
    return scan == top_row_last ? vk::digit0 : vk::digit0 + 1 + static_cast<int>(scan - 10);
  }
  return main_key(key);
}

int shift_state(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace ui
