#pragma once

// The Qt side of a ui::Window, shared by the controls that need to reach their window's widget.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/key_text.h"

class QKeyEvent;

namespace ui {

struct DrawOp;
class Line;
class Window;

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& owner);
  static WindowWidget& of(Window& window);
  Window& owner() const { return owner_; }

  // The drawing layer lies over every control; a control added or raised must stay below it.
  void keep_drawing_on_top();
  // The drawing was cleared or changed as a whole: the surface is fitted to it again.
  void drawing_changed();
  // Something was added to the drawing, at `box` in the window's pixels.
  void drawn(const QRect& box);
  void drawn(const DrawOp& op);
  void resize_surface();
  // The window's lines, drawn by the surface; a line tells where it lay and where it lies now
  // (an empty box when it does not show).
  void add_line(const Line* line);
  void remove_line(const Line* line);
  void line_changed(const QRect& before, const QRect& after);
  const std::vector<const Line*>& lines() const { return lines_; }
  // See Window::after_next_frame.
  void after_next_frame(std::function<void()> task);

  // A key event of the window or of one of its controls: the window's handlers see it first.
  // A release whose press this window did not hear is dropped: it belongs to the message box or
  // the window that the press closed (an Enter that closes a box must not start a turn here).
  void route_key(const QKeyEvent& event);
  // Enter not taken by the focused control presses the window's default button.
  void press_default_button();

  // Mouse presses in the window so far; a control notes the count when it appears, so that the
  // second half of a double click can tell whether the control came with the first half.
  unsigned long presses() const { return presses_; }
  void count_press() { ++presses_; }
  // The keyboard's double click: a button clicked by Space or Enter, then the same key pressed
  // again within the double-click interval, no other key between. The second press, and its
  // release, are dropped: the child meant to press once, on what stood there. Told of every
  // key press; says whether to drop it.
  void note_key_click(int qt_key);
  bool drop_second_key_click(const QKeyEvent& event);

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Window& owner_;
  QWidget* surface_;
  KeyText typed_;
  std::vector<int> pressed_keys_;  // pressed here, not released yet (virtual key codes)
  std::vector<std::function<void()>> after_frame_;
  std::vector<const Line*> lines_;
  unsigned long presses_ = 0;
  int key_click_ = 0;
  QElapsedTimer key_click_time_;
};

// Sends the key events of a control that takes the keyboard through its window's handlers, then
// through `own` (the control's own key handlers), then to the control itself. The event goes no
// further, so the window never sees it twice.
void route_keys(Window& window, QWidget* widget, std::function<void(const QKeyEvent&)> own = {});

// Key-up and key-down handlers of a control, fed from its key events.
void feed_key_handlers(const QKeyEvent& event, const std::function<void(int, int)>& up,
                       const std::function<void(int, int)>& down);

bool is_enter(const QKeyEvent& event);

}  // namespace ui
