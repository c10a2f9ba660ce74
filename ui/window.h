#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/container.h"
#include "ui/geometry.h"

class QWidget;
class QImage;
class QEventLoop;

namespace ui {

class WindowWidget;

// One drawing operation on a window's surface, in twips.
struct DrawOp {
  enum class Kind { fill_rect, line };
  Kind kind = Kind::fill_rect;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color;
  int pen_width = 1;  // pixels, lines only
  int group = 0;      // lets one kind of drawing be erased alone
};

// While one lives, the windows created start at this scale instead of 1: their controls are
// placed and sized once, at the size they will show.
class InitialScale {
 public:
  explicit InitialScale(double scale);
  ~InitialScale();
  InitialScale(const InitialScale&) = delete;
  InitialScale& operator=(const InitialScale&) = delete;

 private:
  double previous_;
};

// A top-level window with a design size in twips. Its scale (device-independent pixels per
// design pixel) lets a window fill the screen; a twip position always means the same place
// relative to the window. Key events reach the window's handlers whichever child has focus.
class Window : public Container {
 public:
  Window(std::string name, int width_twips, int height_twips);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  // The caption the desktop shows for the window (its title, even without a title bar).
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);

  int width() const { return width_; }  // twips
  int height() const { return height_; }
  void set_size(int width_twips, int height_twips);
  double scale() const { return scale_; }
  void set_scale(double scale);
  // Every control's texts in this style from now on (a pupil's display profile).
  const TextStyle& text_style() const { return text_style_; }
  void set_text_style(const TextStyle& style);

  // Shows the window without a title bar, one pixel wider: the resize redraws its edge.
  void remove_title_bar();
  bool has_title_bar() const { return title_bar_; }

  Color back_color() const { return back_; }
  void set_back_color(Color c);
  // The colour drawing uses by default (the window-text colour).
  Color fore_color() const { return fore_; }
  void set_fore_color(Color c);

  // Places the window in the middle of the primary screen's available area.
  void center_on_screen();
  // Places the window in the middle of the screen that shows `other` (a window opened over it).
  void center_on_screen_of(const Window& other);
  // Keeps the window in front of `owner` while both are open: a dialog window of its own,
  // transient for the owner. Once the window has its frame (after remove_title_bar).
  void stay_above(const Window& owner);
  void show();
  void show_modal();  // blocks until the window is unloaded
  void hide();
  bool visible() const;
  // Closes the window: the unload handler runs once, after the current event has been handled.
  void unload();
  bool unloaded() const { return unloaded_; }
  void on_unload(std::function<void()> handler);
  // Runs the task once, after the window's next frame is on the screen (for work that must not
  // delay it). Dropped when the window goes first.
  void after_next_frame(std::function<void()> task);
  // The desktop's close button or Alt+F4. Without a handler the window unloads; with one, the
  // handler decides (it may ask, then unload).
  void on_close_request(std::function<void()> handler);
  void close_request();  // as the desktop's close button

  // Key handlers get the virtual key codes of ui::vk and a shift mask (1 Shift, 2 Ctrl, 4 Alt).
  // Releases of auto-repeated keys are dropped: one release per real key release. So is a
  // release whose press went to another window, such as the Enter that closed a message box.
  void on_key_up(std::function<void(int key, int shift)> handler);
  void on_key_down(std::function<void(int key, int shift)> handler);
  // Run the handler, as a key pressed in this window does; `text` is what the key typed (see
  // key_text()).
  void key_up(int key, int shift = 0, std::string text = {});
  void key_down(int key, int shift = 0, std::string text = {});
  // While a key handler runs: the printable text (UTF-8) the key typed, "" for Shift, Enter and
  // the like. A release gives the text its press typed, whatever modifier was let go first.
  const std::string& key_text() const { return key_text_; }

  // The keyboard focus. With the rest on, Tab goes through the window's own controls in the
  // order they were made (an array's elements beside their template), and the window itself is
  // a stop where no control has the focus: Tab comes back to "nothing chosen" after the last
  // control, and the window starts there, not on its first control.
  void set_focus_rest(bool on);
  bool focus_rest() const { return focus_rest_; }
  // No control of the window has the focus any more (the window keeps the keyboard).
  void clear_focus();
  // Tab or Shift+Tab with the rest on: the next control, or the rest, takes the focus.
  bool tab_to_next(bool forward);
  // The control that has the keyboard focus, or nullptr.
  const Control* focused_control() const;
  // A group that the arrow keys move through once one of its controls has the focus, or when
  // no control has it: Up and Down go to the previous and the next in the group's order,
  // wrapping from one column to the next; Left and Right to the nearest row of the next column.
  // Only visible, enabled controls that Tab stops on count. Returns whether a key moved it.
  void add_arrow_group(std::function<std::vector<const Control*>()> members);
  bool arrow_key(int qt_key);

  // Drawing on the window's surface, over the controls, kept until erased.
  void fill_rect(int x1, int y1, int x2, int y2, Color c, int group = 0);
  void draw_line(int x1, int y1, int x2, int y2, Color c, int pen_width = 1, int group = 0);
  void clear_drawing();
  void clear_drawing(int group);
  const std::vector<DrawOp>& drawing() const { return drawing_; }

  // The window's image as the screen shows it (for printing and screenshots).
  QImage grab() const;

  Window& window() override { return *this; }
  QWidget* content_widget() override;
  QWidget* widget() const;

 private:
  friend class WindowWidget;
  void apply_scale();
  // The widget's size from the design size and the scale.
  void resize_widget();
  std::string name_;
  std::string caption_;
  int width_;
  int height_;
  double scale_ = 1.0;
  bool title_bar_ = true;
  bool unloaded_ = false;
  bool focus_rest_ = false;
  Color back_ = white;
  TextStyle text_style_;
  Color fore_ = black;
  std::vector<DrawOp> drawing_;
  std::function<void()> unload_;
  std::function<void()> close_request_;
  std::function<void(int, int)> key_up_;
  std::function<void(int, int)> key_down_;
  std::vector<std::function<std::vector<const Control*>()>> arrow_groups_;
  std::string key_text_;
  std::unique_ptr<WindowWidget> widget_;
  QEventLoop* modal_loop_ = nullptr;  // while show_modal() waits
};

}  // namespace ui
