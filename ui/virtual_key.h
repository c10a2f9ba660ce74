#pragma once

class QKeyEvent;

namespace ui {

namespace vk {
inline constexpr int back = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int del = 46;
inline constexpr int digit0 = 48;    // top-row digits 48..57
inline constexpr int letter_a = 65;  // letters 65..90
inline constexpr int numpad0 = 96;   // keypad digits 96..105
inline constexpr int multiply = 106;
inline constexpr int add = 107;
inline constexpr int subtract = 109;
inline constexpr int decimal = 110;
inline constexpr int divide = 111;
inline constexpr int f1 = 112;
}  // namespace vk

// The virtual key code (vk above) of a Qt key event; 0 when it has none. Keypad keys are known by
// the keypad modifier (with Num Lock off they still give their digit), letters give their
// capital whatever Shift, the top-row keys give their digit on any layout.
int virtual_key(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt.
int shift_state(const QKeyEvent& event);

}  // namespace ui
