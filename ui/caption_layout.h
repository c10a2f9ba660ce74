#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <optional>

class QLabel;
class QPainter;
class QRect;

namespace ui {

// A caption laid out once and drawn from that layout at every paint: the same lines, at the same
// places, as QLabel's own painting draws them, which lays the text out again each time. A
// chart's window repaints a few hundred captions that hardly ever change.
class CaptionLayout {
 public:
  // Whether the kept layout can draw this label's caption: plain text, left to right, with
  // nothing QLabel would treat on its own (tabs, a mnemonic for a buddy, right-to-left
  // alignment, the greyed look of a disabled label).
  static bool suits(const QLabel& label);

  // Draws the caption in the painter's pen, inside r (the label's contents), laid out again
  // only when its text, font, size or alignment changed.
  void draw(QPainter& p, const QLabel& label, const QRect& r);

 private:
  void lay_out(const QLabel& label, QSize size, int flags);

  std::optional<QTextLayout> layout_;
  QString text_;
  QFont font_;
  QSize size_;
  int flags_ = 0;
  qreal height_ = 0;
  qreal width_ = 0;
};

}  // namespace ui
