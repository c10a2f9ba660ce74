#include "ui/label.h"

#include "ui/container.h"
#include "ui/window.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/caption_layout.h"
#include "ui/label_widget.h"
#include "ui/qt_convert.h"

namespace ui {

namespace {

constexpr Color focus_back{255, 255, 0};

Qt::Alignment to_qt(Alignment a, bool vertical_center) {
  const Qt::Alignment vertical = vertical_center ? Qt::AlignVCenter : Qt::AlignTop;
  switch (a) {
    case Alignment::center:
      return Qt::AlignHCenter | vertical;
    case Alignment::right:
      return Qt::AlignRight | vertical;
    case Alignment::left:
      break;
  }
  return Qt::AlignLeft | vertical;
}

QSize measured_size(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QSize size = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text).size();
  // An empty caption still takes one line: a self-sizing label never shrinks to nothing.
  size.setHeight(std::max(size.height(), metrics.height()));
  return size;
}

// Self-sizing labels measure the same few captions again and again (a chart's figures from one
// view to the next, a name fitted at each view): the sizes measured are kept.
struct Measured {
  QFont font;
  QString text;
  bool operator==(const Measured& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const Measured& m, size_t seed) { return qHashMulti(seed, m.font, m.text); }

QSize text_size(const QFont& font, const QString& text) {
  // Never destroyed: fonts must not outlive the application's font cache.
  static auto* sizes = new QHash<Measured, QSize>;
  const Measured key{font, text};
  const auto found = sizes->constFind(key);
  if (found != sizes->constEnd()) return *found;
  if (sizes->size() >= 4096) sizes->clear();
  const QSize size = measured_size(font, text);
  sizes->insert(key, size);
  return size;
}

}  // namespace

namespace detail {

LabelWidget::LabelWidget(Label& owner) : owner_(owner) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::paintEvent(QPaintEvent* e) {
  if (CaptionLayout::suits(*this)) {
    QPainter p(this);
    if (!text().isEmpty()) {
      const QRect r = contentsRect();
      const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
      p.setPen(QPen(palette().brush(group, foregroundRole()), p.pen().widthF()));
      p.save();
      caption_.draw(p, *this, r);
      p.restore();
    }
    draw_border(p);
    draw_focus_mark(p);
    return;
  }
  QLabel::paintEvent(e);
  QPainter p(this);
  draw_border(p);
  draw_focus_mark(p);
}

void LabelWidget::mousePressEvent(QMouseEvent* e) {
  if (owner_.clickable() && e->button() == Qt::LeftButton) {
    e->accept();
    return;
  }
  QLabel::mousePressEvent(e);
}

// A click is a left button released over the label: sliding off before releasing cancels it.
void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (owner_.clickable() && e->button() == Qt::LeftButton &&
      rect().contains(e->position().toPoint())) {
    e->accept();
    owner_.click();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}

void LabelWidget::draw_border(QPainter& p) {
  if (!owner_.border()) return;
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace detail

Label::Label(Container& container, std::string name)
    : Control(container, std::move(name),
              (detail::install_label_accessibility(), new detail::LabelWidget(*this))) {
  refresh();
}

void Label::set_caption(std::string caption) {
  if (caption == caption_) {
    // A new caption is told by the text's own change; the same one again only by this.
    if (announced_ && !caption_.empty()) announce();
    return;
  }
  caption_ = std::move(caption);
  // The caption changes far more often than the look (every answer of a turn): text only.
  refresh_text();
  // QLabel tells assistive technology of a new text itself.
  if (announced_ && !caption_.empty()) detail::observe_announcement(widget());
}

// Each property re-applies only what it changes: a screen sets several on each of its labels.
void Label::set_fore_color(Color c) {
  if (c == fore_) return;
  fore_ = c;
  refresh_colors();
}

void Label::set_back_color(Color c) {
  back_ = c;
  transparent_ = false;
  refresh_colors();
}

void Label::set_transparent(bool transparent) {
  transparent_ = transparent;
  refresh_colors();
}

void Label::set_font(Font f) {
  font_ = std::move(f);
  if (waits()) {
    size_to_caption();
    return;
  }
  auto* label = static_cast<QLabel*>(widget());
  const QFont font = shown_font();
  if (font == label->font()) return;
  label->setFont(font);
  refresh_text();
}

void Label::set_alignment(Alignment a) {
  alignment_ = a;
  if (waits()) return;
  static_cast<QLabel*>(widget())->setAlignment(to_qt(alignment_, vertical_center_));
}

void Label::set_vertical_center(bool on) {
  vertical_center_ = on;
  if (waits()) return;
  static_cast<QLabel*>(widget())->setAlignment(to_qt(alignment_, vertical_center_));
}

void Label::set_border(bool single_line) {
  if (single_line == border_) return;
  border_ = single_line;
  refresh();
}

void Label::set_auto_size(bool on) {
  if (on == auto_size_) return;
  auto_size_ = on;
  refresh();
}

int Label::text_width() const {
  const double s = scale();
  return detail::to_twips(text_size(shown_font(), detail::display_text(caption_)).width(), s);
}

void Label::on_click(std::function<void()> handler) {
  click_ = std::move(handler);
  if (click_) {
    widget()->setCursor(Qt::PointingHandCursor);
  } else {
    widget()->unsetCursor();
  }
}

void Label::click() {
  if (!click_ || !visible() || !enabled()) return;
  auto handler = click_;  // the handler may replace itself
  handler();
}

void Label::copy_properties_from(const Label& other) {
  caption_ = other.caption_;
  fore_ = other.fore_;
  back_ = other.back_;
  transparent_ = other.transparent_;
  font_ = other.font_;
  alignment_ = other.alignment_;
  vertical_center_ = other.vertical_center_;
  auto_size_ = other.auto_size_;
  // A self-sizing label measures its own caption: the template's size is not asked for.
  store_geometry(other.auto_size_ ? Rect{other.left(), other.top(), 0, 0} : other.geometry());
  set_enabled(other.enabled());
  on_click(other.click_);
  set_button(other.button_);
  space_only_ = other.space_only_;
  describe_ = other.describe_;
  refresh();
}

void Label::apply_scale() { refresh(); }

bool Label::waits() {
  if (visible()) return false;
  stale_ = true;
  return true;
}

void Label::show_on_screen(bool visible) {
  // Caught up before it shows: its first frame is the label as set.
  if (visible && stale_) refresh();
  Control::show_on_screen(visible);
}

// Moved only, the caption stays as it is laid out; resized, a fixed-size label wraps its words
// again (and a window's text style may fit its font again).
void Label::geometry_changed(bool resized) {
  if (resized) {
    refresh();
  } else if (!waits()) {
    place();
  }
}

void Label::size_to_caption() {
  if (auto_size_) measure_later();
}

void Label::measure() {
  if (!auto_size_) return;
  const double s = scale();
  const QSize size = text_size(shown_font(), detail::display_text(caption_));
  store_geometry(
      {left(), top(), detail::to_twips(size.width(), s), detail::to_twips(size.height(), s)});
}

void Label::refresh() {
  if (waits()) {
    size_to_caption();
    return;
  }
  stale_ = false;
  auto* label = static_cast<QLabel*>(widget());
  refresh_colors();
  // Inside a border the caption keeps clear of the line.
  const int margin = (border_ ? static_cast<int>(std::lround(5 * scale())) : 0) +
                     (focus_shown_ ? focus_margin() : 0);
  label->setContentsMargins(margin, margin, margin, margin);
  label->update();
  const QFont font = shown_font();
  if (font != label->font()) label->setFont(font);
  label->setAlignment(to_qt(alignment_, vertical_center_));
  // A label of fixed size wraps its words; a self-sizing one grows instead.
  if (label->wordWrap() == auto_size_) label->setWordWrap(!auto_size_);
  refresh_text();
  // A self-sizing label has just been placed by refresh_text.
  if (!auto_size_) place();
}

void Label::refresh_colors() {
  if (waits()) return;
  auto* label = static_cast<QLabel*>(widget());
  QPalette p = label->palette();
  // The focus mark: black on bright yellow, whatever the label's own colours.
  const QColor back = focus_shown_ ? detail::to_qcolor(focus_back) : detail::to_qcolor(back_);
  // High contrast: the text against what is behind it, the window when the label is transparent.
  const Color behind = transparent_ ? container().window().back_color() : back_;
  const Color shown = text_style().high_contrast ? with_contrast(fore_, behind, 7.5) : fore_;
  const QColor fore = focus_shown_ ? detail::to_qcolor(black) : detail::to_qcolor(shown);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, back);
    p.setColor(group, QPalette::WindowText, fore);
  }
  // A disabled label is greyed, whatever its colour.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  if (p != label->palette()) label->setPalette(p);
  const bool filled = !transparent_ || focus_shown_;
  if (label->autoFillBackground() != filled) {
    label->setAutoFillBackground(filled);
    label->update();
  }
}

void Label::refresh_text() {
  if (waits()) {
    size_to_caption();
    return;
  }
  auto* label = static_cast<QLabel*>(widget());
  const double s = scale();
  const QString text = detail::display_text(caption_);
  // In a window's text style the font depends on the caption: made to fit it.
  if (const TextStyle& style = text_style(); !style.family.empty() || style.letter_spacing != 100) {
    const QFont font = shown_font();
    if (font != label->font()) label->setFont(font);
  }
  // A QLabel that takes the focus keeps its text in a rich-text document of its own, laid out in
  // the application's font (looked up through fontconfig's fallbacks) besides the caption's
  // own layout; a label that acts as a button needs none of that: its text is set as plain text.
  if (const Qt::FocusPolicy focus = label->focusPolicy(); focus != Qt::NoFocus) {
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(text);
    label->setFocusPolicy(focus);
  } else {
    label->setText(text);
  }
  // A label of fixed size keeps its place: only a self-sizing one moves its edges.
  if (!auto_size_) return;
  const QSize size = text_size(label->font(), text);
  store_geometry(
      {left(), top(), detail::to_twips(size.width(), s), detail::to_twips(size.height(), s)});
  place();
}

QFont Label::shown_font() const {
  const TextStyle& style = text_style();
  QFont font = detail::to_qfont(font_, scale(), style);
  if (style.family.empty() && style.letter_spacing == 100) return font;
  const QString text = detail::display_text(caption_);
  if (text.isEmpty()) return font;
  // Where the usual letters go: the label's box, or for a self-sizing one the usual size (a
  // little wider for the spacing).
  QSize room;
  const int margin = border_ ? static_cast<int>(std::lround(5 * scale())) * 2 : 0;
  if (auto_size_) {
    const QSize usual = text_size(detail::to_qfont(font_, scale()), text);
    // Never wider than the window, less a margin each side.
    const int window = detail::to_px(container().window().width(), scale()) - 2 * 16;
    room = {
        std::min(usual.width() * style.letter_spacing / 100 + 1, std::max(usual.width(), window)),
        usual.height()};
  } else {
    room = {detail::to_px(width(), scale()) - margin, detail::to_px(height(), scale()) - margin};
  }
  if (room.width() <= 0 || room.height() <= 0) return font;
  const int full = font.pixelSize();
  for (int step = 0; step < 12; ++step) {
    const QFontMetrics m(font);
    const QSize need = auto_size_ ? measured_size(font, text)
                                  : m.boundingRect(QRect(0, 0, room.width(), 100000),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text)
                                        .size();
    if (need.width() <= room.width() && need.height() <= room.height()) break;
    font.setPixelSize(std::max(1, full * (95 - 5 * step) / 100));
  }
  return font;
}

}  // namespace ui
