#pragma once

#include <string>

#include "ui/geometry.h"

class QWidget;

namespace ui {

class Container;

// What every control shares: a name (the widget's objectName), a place in twips inside its
// container, visibility and enabled state. The Qt widget is owned by the container's widget.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  const std::string& name() const { return name_; }

  int left() const { return geometry_.left; }
  int top() const { return geometry_.top; }
  int width() const {
    settle();
    return geometry_.width;
  }
  int height() const {
    settle();
    return geometry_.height;
  }
  Rect geometry() const {
    settle();
    return geometry_;
  }
  void set_left(int twips);
  void set_top(int twips);
  void set_position(int left, int top);
  void set_size(int width, int height);
  void move(int left, int top, int width, int height);

  // A control that appears in answer to a click ignores the second half of a double click
  // (QApplication::doubleClickInterval): the child meant to click once, on what stood there.
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  void bring_to_front();
  void set_focus();
  bool has_focus() const;
  // Whether Tab stops on the control (when it is visible and enabled).
  bool tab_stop() const;
  void set_tab_stop(bool on);
  // Tab comes to this control right after `previous` (elements loaded at run time join the
  // order beside their array, not at its end).
  void follow_in_tab_order(const Control& previous);
  const Control* tab_follows() const { return tab_follows_; }

  Container& container() const { return container_; }
  QWidget* widget() const { return widget_; }

  // Re-applies the twip geometry and fonts after the window's scale changed.
  virtual void apply_scale();

 protected:
  // The widget is created by the derived control and handed over here; the container's widget
  // becomes its parent. Controls start visible and enabled, at (0, 0) with no size.
  Control(Container& container, std::string name, QWidget* widget);
  double scale() const;
  // The window's text style (Window::set_text_style), which every font and colour goes through.
  const TextStyle& text_style() const;
  // Geometry without re-applying it, for controls that size themselves.
  void store_geometry(Rect r);
  // The size is measured when it is first asked for (measure()), not now: a hidden self-sizing
  // label's caption is measured, and its font looked up, only if something needs its size
  // before it shows.
  void measure_later() { measure_pending_ = true; }
  virtual void measure() {}
  // The control was moved, and resized too when `resized`: by default its scale is applied
  // again, which places the widget (controls that lay themselves out from their size).
  virtual void geometry_changed(bool resized);
  // Shows or hides the control on screen; a control drawn by its window has no widget to show.
  virtual void show_on_screen(bool visible);

 private:
  void settle() const {
    if (!measure_pending_) return;
    measure_pending_ = false;
    const_cast<Control*>(this)->measure();
  }
  Container& container_;
  std::string name_;
  QWidget* widget_;
  Rect geometry_;
  const Control* tab_follows_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  // The window's press count when the control last appeared, and when it was last hidden: one
  // hidden and shown again before the next press never left the screen.
  unsigned long appeared_after_press_ = 0;
  unsigned long hidden_after_press_ = 0;
  mutable bool measure_pending_ = false;
  friend class ClickGuard;
};

}  // namespace ui
