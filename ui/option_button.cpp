#include "ui/option_button.h"

#include <QAccessibleWidget>
#include <QRadioButton>

#include "ui/container.h"
#include "ui/mark_style.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// Qt's own exclusivity is off: the group is the container's option buttons, kept by
// set_value. Every way the option is chosen, a click, Space or the action of assistive
// technology, comes through the widget's toggled signal to set_value, like a change made in
// code.
class OptionWidget : public QRadioButton {
 public:
  explicit OptionWidget(OptionButton& owner) {
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [&owner](bool on) { owner.set_value(on); });
  }
  MarkStyle& marks() { return *marks_; }

 protected:
  // The whole control takes the click, not only its mark and caption: a child clicks
  // anywhere on the option's area.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // A click chooses the option; clicking the chosen one again keeps it.
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }

 private:
  MarkStyle* marks_ = new MarkStyle(this);
};

// What assistive technology is told of an option button: an option (radio) button, not the
// check box Qt would announce for a button outside its own exclusive groups. Its toggle action
// (and the press action some send to any button) chooses it, as a click does; never clears it.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(OptionWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
      return QAccessibleWidget::text(t);
    }
    return button().text().remove(QLatin1Char('&'));
  }

  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.checkable = true;
    st.checked = button().isChecked();
    return st;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != toggleAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (widget()->isEnabled()) {
      button().click();
    }
  }

 private:
  QRadioButton& button() const { return *static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* option_accessible(const QString&, QObject* object) {
  auto* option = dynamic_cast<OptionWidget*>(object);
  return option ? new OptionAccessible(option) : nullptr;
}

QRadioButton& as_radio(QWidget* w) { return *static_cast<QRadioButton*>(w); }

}  // namespace

OptionButton::OptionButton(Container& container, std::string name)
    : Control(container, std::move(name), new OptionWidget(*this)) {
  QAccessible::installFactory(option_accessible);  // once: Qt keeps each factory one time
  route_keys(container.window(), widget());
  apply_scale();
}

void OptionButton::set_caption(std::string caption) {
  caption_ = std::move(caption);
  as_radio(widget()).setText(detail::qstr(caption_));
}

void OptionButton::set_font(Font f) {
  font_ = std::move(f);
  apply_scale();
}

void OptionButton::set_fore_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::WindowText, detail::to_qcolor(c));
  widget()->setPalette(p);
}

void OptionButton::set_back_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::Window, detail::to_qcolor(c));
  widget()->setPalette(p);
  widget()->setAutoFillBackground(true);
}

void OptionButton::set_value(bool value) {
  if (value == value_) return;
  value_ = value;
  // Its toggled signal comes back here and finds the value already set.
  as_radio(widget()).setChecked(value);
  if (!value) return;
  for (Control* c : container().controls()) {
    auto* other = dynamic_cast<OptionButton*>(c);
    if (!other || other == this || !other->value_) continue;
    other->value_ = false;
    as_radio(other->widget()).setChecked(false);
  }
  if (!click_) return;
  auto handler = click_;
  handler();
}

void OptionButton::on_click(std::function<void()> handler) { click_ = std::move(handler); }

void OptionButton::click() {
  if (visible() && enabled()) set_value(true);
}

void OptionButton::apply_scale() {
  widget()->setFont(detail::to_qfont(font_, scale(), text_style()));
  static_cast<OptionWidget*>(widget())->marks().set_scale(scale());
  Control::apply_scale();
}

}  // namespace ui
