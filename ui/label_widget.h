#pragma once

// The Qt side of a ui::Label, shared by label.cpp (painting, mouse) and label_button.cpp (the
// keyboard and assistive technology of a label that acts as a button).

#include <QLabel>
#include <functional>

#include "ui/caption_layout.h"

class QAccessibleInterface;

namespace ui {

class Label;

namespace detail {

class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(Label& owner);
  Label& owner() const { return owner_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void draw_border(QPainter& p);
  void draw_focus_mark(QPainter& p);
  Label& owner_;
  CaptionLayout caption_;
  // The key (Space, Enter) pressed while the label had the focus, until its release clicks.
  int pressed_key_ = 0;
};

// The accessibility interface of every label: a push button with a press action when the label
// acts as a button, a static text otherwise. Installed once, before the first label is made.
void install_label_accessibility();

// Told of every announcement a label makes (the accessibility events themselves go out only
// while assistive technology listens, which an offscreen test cannot have).
void set_announcement_observer(std::function<void(const QWidget*)> observer);
void observe_announcement(const QWidget* widget);

}  // namespace detail

}  // namespace ui
