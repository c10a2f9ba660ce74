#include "ui/caption_layout.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

bool CaptionLayout::suits(const QLabel& label) {
  const QString& text = label.text();
  if (text.contains(u'\t') || text.isRightToLeft()) return false;
  if (label.buddy() != nullptr && text.contains(u'&')) return false;
  return label.isEnabled();
}

void CaptionLayout::draw(QPainter& p, const QLabel& label, const QRect& r) {
  const int flags = label.alignment() | (label.wordWrap() ? Qt::TextWordWrap : 0);
  if (!layout_ || text_ != label.text() || font_ != label.font() || size_ != r.size() ||
      flags_ != flags)
    lay_out(label, r.size(), flags);
  const qreal yoff = (flags_ & Qt::AlignVCenter)  ? (r.height() - height_) / 2
                     : (flags_ & Qt::AlignBottom) ? r.height() - height_
                                                  : 0;
  if (width_ > r.width() || height_ > r.height()) p.setClipRect(r, Qt::IntersectClip);
  for (int i = 0; i < layout_->lineCount(); ++i) {
    const QTextLine line = layout_->lineAt(i);
    const qreal advance = line.horizontalAdvance();
    qreal xoff = 0;
    if (flags_ & Qt::AlignRight)
      xoff = r.width() - advance;
    else if (flags_ & Qt::AlignHCenter)
      xoff = (r.width() - advance) / 2;
    line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
  }
}

// Lines at whole pixels, one leading apart; a fixed-size label wraps its words, a self-sizing
// one keeps each line whole, its trailing blanks included.
void CaptionLayout::lay_out(const QLabel& label, QSize size, int flags) {
  text_ = label.text();
  font_ = label.font();
  size_ = size;
  flags_ = flags;
  QString shown = text_;
  for (QChar& c : shown) {
    if (c == u'\r') c = u' ';
    if (c == u'\n') c = QChar::LineSeparator;
  }
  auto* device = const_cast<QLabel*>(&label);
  layout_.emplace(shown, font_, device);
  const bool wrap = flags & Qt::TextWordWrap;
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  if (!wrap) option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
  layout_->setTextOption(option);
  layout_->setCacheEnabled(true);
  const qreal line_width = wrap ? std::max(0, size.width()) : 0x01000000;
  const qreal leading = QFontMetricsF(layout_->font(), device).leading();
  qreal height = -leading;
  qreal width = 0;
  layout_->beginLayout();
  for (;;) {
    QTextLine line = layout_->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(line_width);
    height += leading;
    height = std::ceil(height);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    width = std::max(width, line.naturalTextWidth());
    // Lines below the label would not show.
    if (height >= size.height()) break;
  }
  layout_->endLayout();
  height_ = height;
  width_ = width;
}

}  // namespace ui
