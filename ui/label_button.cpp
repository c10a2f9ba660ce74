// A label that acts as a button: the keyboard (focus, Space and Enter, the focus mark) and what
// assistive technology sees of every label.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "ui/application.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/label_widget.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

bool activates(const Label& label, const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (e.key() == Qt::Key_Space) return true;
  return !label.space_only() && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter);
}

// A push button for a label that acts as one, a static text for the others; the role follows
// the label, which may start or stop being a button after the interface was made.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(detail::LabelWidget* w)
      : QAccessibleWidget(w, QAccessible::StaticText) {}

  detail::LabelWidget* label() const { return static_cast<detail::LabelWidget*>(widget()); }
  bool is_button() const { return label()->owner().button(); }

  QAccessible::Role role() const override {
    return is_button() ? QAccessible::Button : QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        return label()->text();
      case QAccessible::Description:
        if (const std::string d = label()->owner().description(); !d.empty())
          return detail::qstr(d);
        return QAccessibleWidget::text(t);
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (is_button()) s.focusable = true;
    return s;
  }

  QStringList actionNames() const override {
    if (!is_button()) return QAccessibleWidget::actionNames();
    return {pressAction(), setFocusAction()};
  }

  // The click is posted: a handler that opens a window or a message box must not hold the
  // assistive technology's call until it closes.
  void doAction(const QString& action) override {
    if (!is_button() || action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    post([alive = QPointer<detail::LabelWidget>(label())] {
      if (alive) alive->owner().click();
    });
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (is_button() && action == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

QAccessibleInterface* label_factory(const QString&, QObject* object) {
  if (auto* w = dynamic_cast<detail::LabelWidget*>(object)) return new LabelAccessible(w);
  return nullptr;
}

}  // namespace

namespace detail {

void install_label_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&label_factory);
    return true;
  }();
  (void)installed;
}

// Another key between two presses of Space makes them two presses: Tab, which Qt takes before
// the key handlers, included.
bool LabelWidget::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto& k = static_cast<const QKeyEvent&>(*e);
    if (k.key() != Qt::Key_Space && k.key() != Qt::Key_Return && k.key() != Qt::Key_Enter)
      WindowWidget::of(owner_.container().window()).drop_second_key_click(k);
  }
  return QLabel::event(e);
}

// Space or Enter pressed over the label and released over it is one click; a key held down
// clicks once; a release whose press went elsewhere (the Enter that closed a message box) does
// nothing here.
void LabelWidget::keyPressEvent(QKeyEvent* e) {
  if (owner_.button() && activates(owner_, *e)) {
    const bool second = WindowWidget::of(owner_.container().window()).drop_second_key_click(*e);
    if (!e->isAutoRepeat() && !second) pressed_key_ = e->key();
    e->accept();
    return;
  }
  QLabel::keyPressEvent(e);
}

void LabelWidget::keyReleaseEvent(QKeyEvent* e) {
  if (owner_.button() && activates(owner_, *e) && pressed_key_ != 0) {
    e->accept();
    if (e->isAutoRepeat() || e->key() != pressed_key_) return;
    pressed_key_ = 0;
    WindowWidget::of(owner_.container().window()).note_key_click(e->key());
    owner_.click();
    return;
  }
  QLabel::keyReleaseEvent(e);
}

void LabelWidget::focusInEvent(QFocusEvent* e) {
  QLabel::focusInEvent(e);
  owner_.focus_changed(true);
}

void LabelWidget::focusOutEvent(QFocusEvent* e) {
  pressed_key_ = 0;
  QLabel::focusOutEvent(e);
  owner_.focus_changed(false);
}

// The focused label stands out around its caption in bright yellow, with a black ring inside
// the yellow: seen from the back of the classroom on any colour of the screen.
void LabelWidget::draw_focus_mark(QPainter& p) {
  if (!owner_.focus_shown()) return;
  const int m = contentsMargins().left();
  const int w = std::max(2, m / 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0));
  const QRect r = rect().adjusted(w, w, -w, -w);
  p.drawRect(r.left(), r.top(), r.width(), w);
  p.drawRect(r.left(), r.bottom() - w + 1, r.width(), w);
  p.drawRect(r.left(), r.top(), w, r.height());
  p.drawRect(r.right() - w + 1, r.top(), w, r.height());
}

}  // namespace detail

void Label::set_button(bool on) {
  if (on == button_) return;
  button_ = on;
  set_tab_stop(on);
  focus_changed(widget()->hasFocus());
}

void Label::focus_changed(bool has_focus) {
  const bool shown = button_ && has_focus;
  if (shown == focus_shown_) return;
  focus_shown_ = shown;
  // Over its neighbours while it shows: the mark stands out around the caption.
  if (shown) bring_to_front();
  refresh();
}

// A third of the caption's height around it, between 6 and 10 design pixels: clear of the
// captions around a big button.
int Label::focus_margin() const {
  const int h = detail::to_px(height(), scale());
  const int most = std::max(6, static_cast<int>(std::lround(10 * scale())));
  return std::clamp(static_cast<int>(std::lround(h / 3.0)), 6, most);
}

void Label::place() {
  Control::apply_scale();
  if (!focus_shown_) return;
  const int m = focus_margin();
  widget()->setGeometry(widget()->geometry().adjusted(-m, -m, m, m));
}

void Label::set_description(std::function<std::string()> describe) {
  describe_ = std::move(describe);
}

namespace {
std::function<void(const QWidget*)>& announcement_observer() {
  static std::function<void(const QWidget*)> observer;
  return observer;
}
}  // namespace

void detail::set_announcement_observer(std::function<void(const QWidget*)> observer) {
  announcement_observer() = std::move(observer);
}

void detail::observe_announcement(const QWidget* widget) {
  if (announcement_observer()) announcement_observer()(widget);
}

void Label::announce() {
  detail::observe_announcement(widget());
  QAccessibleEvent event(widget(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
