#include "ui/qt_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "ui/window.h"

namespace ui {

bool QtPrinter::print(const Window& window) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  const QImage image = window.grab();
  if (image.isNull()) return false;

  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(window.widget()->windowTitle());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The whole window on the page, as large as it fits, proportions kept.
  const QRect page = painter.viewport();
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(page.topLeft(), size), image);
  return painter.end();
}

}  // namespace ui
