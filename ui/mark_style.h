#pragma once

#include <QProxyStyle>

namespace ui {

// The application's style, with the marks of check boxes and option buttons, and the gap before
// their captions, grown with the window's scale (never smaller than the style's own). One belongs
// to each marked control's widget, as its QObject child: it lives exactly as long as the widget.
class MarkStyle : public QProxyStyle {
 public:
  explicit MarkStyle(QWidget* widget);

  // Re-lays the widget out when the scale changes.
  void set_scale(double scale);
  double scale() const { return scale_; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  QWidget* widget_;
  double scale_ = 1.0;
};

}  // namespace ui
