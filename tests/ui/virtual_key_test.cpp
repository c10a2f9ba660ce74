#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cctype>
#include <string>

#include "ui/virtual_key.h"

namespace {

struct KeyCase {
  const char* what;
  int qt_key;
  Qt::KeyboardModifiers modifiers;
  quint32 scan_code;  // X11/evdev key code; 0 when the platform gives none
  int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class VirtualKey : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKey, MapsPressAndReleaseAlike) {
  const KeyCase& c = GetParam();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QKeyEvent event(type, c.qt_key, c.modifiers, c.scan_code, 0, 0);
    EXPECT_EQ(ui::virtual_key(event), c.expected) << c.what;
  }
}

constexpr auto keypad = Qt::KeypadModifier;
constexpr auto none = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKey,
    testing::Values(
        KeyCase{"keypad 0", Qt::Key_0, keypad, 90, 96},
        KeyCase{"keypad 7", Qt::Key_7, keypad, 79, 103},
        KeyCase{"keypad 9", Qt::Key_9, keypad, 81, 105},
        KeyCase{"keypad Insert, Num Lock off", Qt::Key_Insert, keypad, 90, 96},
        KeyCase{"keypad End, Num Lock off", Qt::Key_End, keypad, 87, 97},
        KeyCase{"keypad Clear, Num Lock off", Qt::Key_Clear, keypad, 84, 101},
        KeyCase{"keypad PgUp, Num Lock off", Qt::Key_PageUp, keypad, 81, 105},
        KeyCase{"Home of the arrow block", Qt::Key_Home, none, 110, 36},
        KeyCase{"Left of the arrow block", Qt::Key_Left, none, 113, 37},
        KeyCase{"keypad *", Qt::Key_Asterisk, keypad, 63, 106},
        KeyCase{"keypad +", Qt::Key_Plus, keypad, 86, 107},
        KeyCase{"keypad -", Qt::Key_Minus, keypad, 82, 109},
        KeyCase{"keypad .", Qt::Key_Period, keypad, 91, 110},
        KeyCase{"keypad /", Qt::Key_Slash, keypad, 106, 111},
        KeyCase{"main minus is not keypad minus", Qt::Key_Minus, none, 0, 0},
        KeyCase{"top-row 7", Qt::Key_7, none, 0, 55}, KeyCase{"top-row 0", Qt::Key_0, none, 0, 48},
        KeyCase{"AZERTY top-row 2 unshifted", Qt::Key_Eacute, none, 11, 50},
        KeyCase{"AZERTY top-row 5 unshifted", Qt::Key_ParenLeft, none, 14, 53},
        KeyCase{"AZERTY top-row 0 unshifted", Qt::Key_Agrave, none, 19, 48},
        KeyCase{"QWERTY Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, 49},
        KeyCase{"accented letter elsewhere", Qt::Key_Eacute, none, 0, 0},
        KeyCase{"Return", Qt::Key_Return, none, 36, 13},
        KeyCase{"keypad Enter", Qt::Key_Enter, keypad, 104, 13},
        KeyCase{"Backspace", Qt::Key_Backspace, none, 22, 8},
        KeyCase{"Tab", Qt::Key_Tab, none, 23, 9}, KeyCase{"Escape", Qt::Key_Escape, none, 9, 27},
        KeyCase{"Space", Qt::Key_Space, none, 65, 32},
        KeyCase{"Delete", Qt::Key_Delete, none, 119, 46},
        KeyCase{"letter a", Qt::Key_A, none, 38, 65},
        KeyCase{"letter A with Shift", Qt::Key_A, Qt::ShiftModifier, 38, 65},
        KeyCase{"letter Z", Qt::Key_Z, none, 52, 90}, KeyCase{"Shift", Qt::Key_Shift, none, 50, 16},
        KeyCase{"Control", Qt::Key_Control, none, 37, 17},
        KeyCase{"Alt", Qt::Key_Alt, none, 64, 18}, KeyCase{"F1", Qt::Key_F1, none, 67, 112},
        KeyCase{"F12", Qt::Key_F12, none, 96, 123}),
    [](const testing::TestParamInfo<KeyCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return name + "_" + std::to_string(info.index);
    });

struct ShiftCase {
  Qt::KeyboardModifiers modifiers;
  int expected;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << "mask " << c.expected; }

class ShiftState : public testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftState, GivesOneForShiftTwoForCtrlFourForAlt) {
  const QKeyEvent event(QEvent::KeyRelease, Qt::Key_B, GetParam().modifiers);
  EXPECT_EQ(ui::shift_state(event), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, ShiftState,
                         testing::Values(ShiftCase{Qt::NoModifier, 0},
                                         ShiftCase{Qt::ShiftModifier, 1},
                                         ShiftCase{Qt::ControlModifier, 2},
                                         ShiftCase{Qt::AltModifier, 4},
                                         ShiftCase{Qt::ShiftModifier | Qt::AltModifier, 5},
                                         ShiftCase{Qt::KeypadModifier, 0}));

}  // namespace
