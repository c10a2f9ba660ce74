#pragma once

#include <functional>
#include <string>

#include "ui/control.h"

class QFont;

namespace ui {

// A text label. Captions are UTF-8; "\n\r", "\r\n", "\n" all break the line on screen while
// caption() returns the text exactly as set.
class Label : public Control {
 public:
  Label(Container& container, std::string name);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);

  Color fore_color() const { return fore_; }
  void set_fore_color(Color c);
  Color back_color() const { return back_; }
  void set_back_color(Color c);  // also makes the label opaque
  void set_transparent(bool transparent);
  bool transparent() const { return transparent_; }

  const Font& font() const { return font_; }
  void set_font(Font f);
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a);
  // Captions sit at the top of the label unless centred vertically (labels drawn as buttons).
  bool vertical_center() const { return vertical_center_; }
  void set_vertical_center(bool on);

  // A thin black line around the label (fields that show what is typed).
  bool border() const { return border_; }
  void set_border(bool single_line);

  // When on, width and height follow the caption and font (multi-line captions included).
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool on);

  // Width in twips the caption takes in the label's font, whatever auto_size says.
  int text_width() const;

  // A clickable label shows the pointing hand and runs the handler on a left click while it is
  // visible and enabled.
  void on_click(std::function<void()> handler);
  bool clickable() const { return static_cast<bool>(click_); }
  // Runs the click handler as a user's click would (nothing when hidden or disabled).
  void click();

  // A label that acts as a button for the keyboard and for assistive technology: Tab stops on
  // it, it shows a focus mark seen from across the room, Space or Enter released over it runs
  // its click handler as a click does, and screen readers see a push button named by its
  // caption, with a press action that clicks it.
  bool button() const { return button_; }
  void set_button(bool on);
  // Whether the focus mark shows (the label acts as a button and has the focus).
  bool focus_shown() const { return focus_shown_; }
  // A button that Space alone clicks: Enter goes on to the window (a key of the on-screen pad,
  // where Enter still answers).
  bool space_only() const { return space_only_; }
  void set_space_only(bool on) { space_only_ = on; }

  // What assistive technology reads beside the caption, asked only when it reads it (a state
  // that changes often costs nothing while nobody listens).
  void set_description(std::function<std::string()> describe);
  std::string description() const { return describe_ ? describe_() : std::string(); }
  // Tells assistive technology that the caption is new, even when the same text comes again
  // (the next question of a turn may be the same multiplication).
  void announce();
  // When on, every caption set is announced, the same text again included.
  void set_announced(bool on) { announced_ = on; }

  // Copies the design properties of another label (caption, colours, font, alignment, size,
  // auto size, click handler, button), as a control array does for a new element. Position too.
  void copy_properties_from(const Label& other);

  void apply_scale() override;

  // The label's widget took or lost the keyboard focus (called by the widget).
  void focus_changed(bool has_focus);

 protected:
  // A hidden label's widget waits: what is set while it is hidden (a template's look, an
  // element's caption and place before it shows) reaches the widget in one pass when it shows.
  void show_on_screen(bool visible) override;
  void geometry_changed(bool resized) override;

 private:
  // Places the widget at the label's geometry; the focus mark stands out around it.
  void place();
  // Whether the widget must wait for the label to show; notes that it then has to catch up.
  bool waits();
  // A self-sizing label's width and height from its caption and font, widget left alone:
  // measured when first asked for.
  void size_to_caption();
  void measure() override;
  int focus_margin() const;
  void refresh();
  void refresh_colors();
  void refresh_text();
  // The caption's font in the window's text style: a style's letters or spacing that would not
  // fit where the usual ones do are made smaller until they fit.
  QFont shown_font() const;
  std::string caption_;
  Color fore_ = black;
  Color back_ = white;
  bool transparent_ = false;
  Font font_;
  Alignment alignment_ = Alignment::left;
  bool vertical_center_ = false;
  bool auto_size_ = false;
  bool border_ = false;
  bool button_ = false;
  bool focus_shown_ = false;
  bool announced_ = false;
  bool space_only_ = false;
  // The widget does not show what the label holds yet (set while hidden).
  bool stale_ = false;
  std::function<void()> click_;
  std::function<std::string()> describe_;
};

}  // namespace ui
