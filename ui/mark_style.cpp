#include "ui/mark_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {

// A fresh copy of the application's style: a proxy owns its base.
QStyle* copy_of_application_style() { return QStyleFactory::create(QApplication::style()->name()); }

bool grows(QStyle::PixelMetric metric) {
  switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
      return true;
    default:
      return false;
  }
}

}  // namespace

MarkStyle::MarkStyle(QWidget* widget) : QProxyStyle(copy_of_application_style()), widget_(widget) {
  setParent(widget);
  widget->setStyle(this);
}

void MarkStyle::set_scale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  widget_->updateGeometry();
  widget_->update();
}

int MarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  const int own = QProxyStyle::pixelMetric(metric, option, widget);
  if (!grows(metric) || scale_ <= 1.0) return own;
  return std::max(own, static_cast<int>(std::lround(own * scale_)));
}

}  // namespace ui
