#include "ui/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "ui/application.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// The program's screens are drawn for 1024 by 768 pixels and scaled to the screen.
constexpr int design_width_twips = 1024 * 15;
constexpr int design_height_twips = 768 * 15;

// A box is as large as the window it opens over: the scale of that window, else of the largest
// window of the program on screen, else the scale a screen of the program would have.
double scale_for(QWidget* parent) {
  if (auto* w = dynamic_cast<WindowWidget*>(parent)) return w->owner().scale();
  double largest = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<WindowWidget*>(top); w && w->isVisible())
      largest = std::max(largest, w->owner().scale());
  if (largest > 0) return largest;
  return std::max(1.0, Application::fitting_scale(design_width_twips, design_height_twips));
}

// The style's measures of a box (its icon, margins and spacings, its buttons' least width) at
// the box's scale; its text follows the box's font.
class ScaledStyle : public QProxyStyle {
 public:
  ScaledStyle(const QString& key, double scale) : QProxyStyle(key), scale_(scale) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_MessageBoxIconSize:
      case PM_LayoutLeftMargin:
      case PM_LayoutTopMargin:
      case PM_LayoutRightMargin:
      case PM_LayoutBottomMargin:
      case PM_LayoutHorizontalSpacing:
      case PM_LayoutVerticalSpacing:
      case PM_ButtonMargin:
      case PM_ButtonIconSize:
      case PM_DefaultFrameWidth:
        return static_cast<int>(value * scale_ + 0.5);
      default:
        return value;
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // A button's least width is the style's, at the box's scale.
    if (type == CT_PushButton)
      result.setWidth(std::max(result.width(), static_cast<int>(80 * scale_)));
    return result;
  }

 private:
  double scale_;
};

QStyle::StandardPixmap standard_pixmap(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
      return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    default:
      return QStyle::SP_MessageBoxInformation;
  }
}

// What the box does not scale by itself: its icon, drawn from the style's largest picture, and
// the width its text wraps at (500 pixels whatever the font), so that the lines break as they do
// at scale 1.
void scale_contents(QMessageBox& box, double scale) {
  if (box.icon() != QMessageBox::NoIcon) {
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
      // The icon as a box at scale 1 shows it, then as much larger.
      QStyle* plain = QApplication::style();
      const QIcon icon = plain->standardIcon(standard_pixmap(box.icon()));
      const int plain_size = plain->pixelMetric(QStyle::PM_MessageBoxIconSize);
      const QSize shown = icon.actualSize(QSize(plain_size, plain_size));
      const int size = static_cast<int>(std::max(shown.width(), shown.height()) * scale + 0.5);
      const qreal ratio = box.devicePixelRatioF();
      QPixmap picture = icon.pixmap(QSize(size, size), ratio);
      if (picture.height() < size * ratio)
        picture = picture.scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
      picture.setDevicePixelRatio(ratio);
      label->setPixmap(picture);
    }
  }
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    const QFontMetrics metrics(text->font());
    int natural = 0;
    for (const QString& line : box.text().split(u'\n'))
      natural = std::max(natural, metrics.horizontalAdvance(line));
    // Qt wraps the text of a box at half the screen, 500 pixels at most, icon and margins
    // included; it caps the box at 1000 pixels, or at the screen's width on a small one.
    const int screen = box.screen() ? box.screen()->availableGeometry().width() : 1024;
    const int wraps_at = static_cast<int>((std::min(screen / 2, 500) - 70) * scale);
    const int widest = (screen <= 1024 ? screen : std::min(screen - 480, 1000)) * 3 / 4;
    text->setMinimumWidth(std::min({natural + 2, wraps_at, widest}));
  }
}

// Gives the dialog (and the buttons it holds) its font and measures at `style`'s scale.
void scale_dialog(QWidget& dialog, ScaledStyle& style, double scale) {
  QFont font = QApplication::font(&dialog);
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * scale);
  else
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale + 0.5)));
  dialog.setFont(font);
  dialog.setStyle(&style);
  for (QWidget* child : dialog.findChildren<QWidget*>()) child->setStyle(&style);
}

QMessageBox::Icon to_qt(Icon icon) {
  switch (icon) {
    case Icon::critical:
      return QMessageBox::Critical;
    case Icon::question:
      return QMessageBox::Question;
    case Icon::exclamation:
      return QMessageBox::Warning;
    case Icon::information:
      return QMessageBox::Information;
    case Icon::none:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons to_qt(Buttons buttons) {
  switch (buttons) {
    case Buttons::ok_cancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::yes_no:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::yes_no_cancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::ok:
      break;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton to_qt(Answer answer) {
  switch (answer) {
    case Answer::cancel:
      return QMessageBox::Cancel;
    case Answer::yes:
      return QMessageBox::Yes;
    case Answer::no:
      return QMessageBox::No;
    case Answer::ok:
      break;
  }
  return QMessageBox::Ok;
}

// What closing the box without a button (Escape, the close button) means.
Answer dismissed(Buttons buttons) {
  switch (buttons) {
    case Buttons::ok_cancel:
    case Buttons::yes_no_cancel:
      return Answer::cancel;
    case Buttons::yes_no:
      return Answer::no;
    case Buttons::ok:
      break;
  }
  return Answer::ok;
}

}  // namespace

Answer QtMessageBoxes::show(const Message& message) {
  QWidget* parent = QApplication::activeWindow();
  const double scale = scale_for(parent);
  // Declared first, the style outlives the box that uses it.
  ScaledStyle style(QApplication::style()->name(), scale);
  QMessageBox box(QMessageBox::NoIcon, detail::qstr(message.title), detail::qstr(message.text),
                  to_qt(message.buttons), parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(to_qt(message.default_answer));
  scale_dialog(box, style, scale);
  box.setIcon(to_qt(message.icon));
  if (scale > 1) scale_contents(box, scale);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return Answer::ok;
    case QMessageBox::Cancel:
      return Answer::cancel;
    case QMessageBox::Yes:
      return Answer::yes;
    case QMessageBox::No:
      return Answer::no;
    default:
      return dismissed(message.buttons);
  }
}

std::optional<std::string> QtMessageBoxes::ask_password(const std::string& text,
                                                        const std::string& title) {
  QWidget* parent = QApplication::activeWindow();
  const double scale = scale_for(parent);
  ScaledStyle style(QApplication::style()->name(), scale);
  QInputDialog box(parent);
  box.setWindowTitle(detail::qstr(title));
  box.setLabelText(detail::qstr(text));
  box.setTextEchoMode(QLineEdit::Password);
  box.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  scale_dialog(box, style, scale);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return detail::str(box.textValue());
}

}  // namespace ui
