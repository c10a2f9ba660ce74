#include "ui/qt_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>

#include "ui/documents.h"
#include "ui/qt_convert.h"
#include "ui/window.h"
#include "vimbalo/version.h"

namespace ui {

namespace {

QPageLayout::Orientation orientation_for(const QWidget& widget) {
  return widget.width() > widget.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The heading's lines, then under a thin rule the window's content as large as it fits on the
// rest of the page, proportions kept, centred across; the heading starts at the image's left
// edge. The controls are drawn, not photographed: captions stay sharp text on the page.
void paint_page(QPainter& painter, QWidget& widget, const Page& page) {
  const QRect area = painter.viewport();
  const QSize size = widget.size();
  if (size.isEmpty()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);

  QFont font(detail::font_family("Arial"));
  font.setPointSizeF(11);
  const QFontMetricsF metrics(font, painter.device());
  const double line = metrics.lineSpacing();
  const double heading = page.heading.empty() ? 0 : line * (page.heading.size() + 0.8);
  const double s = std::min(static_cast<double>(area.width()) / size.width(),
                            (area.height() - heading) / size.height());
  const double left = area.x() + (area.width() - size.width() * s) / 2;

  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  double y = area.y() + metrics.ascent();
  for (const std::string& text : page.heading) {
    painter.drawText(QPointF(left, y), detail::qstr(text));
    y += line;
  }
  if (!page.heading.empty()) {
    painter.setPen(QPen(QColor(160, 160, 160), line / 20));
    const double rule = area.y() + heading - line * 0.4;
    painter.drawLine(QPointF(left, rule), QPointF(left + size.width() * s, rule));
  }
  painter.restore();

  painter.translate(left, area.y() + heading);
  painter.scale(s, s);
  widget.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// Sends the page to the default printer; the reason it could not, otherwise.
std::string print_on_default_printer(QWidget& widget, const Page& page) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return "aucune imprimante n'est disponible";
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(detail::qstr(page.document_name));
  printer.setPageOrientation(orientation_for(widget));
  QPainter painter;
  if (painter.begin(&printer)) {
    paint_page(painter, widget, page);
    if (painter.end() && printer.printerState() != QPrinter::Error) return {};
  }
  return "l'imprimante " + detail::str(info.printerName()) + " n'a pas accepté la page";
}

}  // namespace

PrintResult QtPrinter::print(const Window& window, const Page& page) {
  QWidget& widget = *window.widget();
  const std::string& document_name = page.document_name;
  PrintResult result;
  result.reason = print_on_default_printer(widget, page);
  if (result.reason.empty()) return result;

  // The page the teacher wanted, kept as a file that can be printed or sent home later.
  result.outcome = PrintResult::Outcome::failed;
  std::string why;
  result.pdf_path = free_document_path(document_name, "pdf", why);
  if (result.pdf_path.empty()) {
    result.pdf_reason = why;
    return result;
  }
  QSaveFile file(detail::qstr(result.pdf_path));
  if (!file.open(QIODevice::WriteOnly)) {
    result.pdf_reason = file_error_reason(file);
    return result;
  }
  {
    QPdfWriter pdf(&file);
    pdf.setTitle(detail::qstr(document_name));
    pdf.setCreator(QString::fromUtf8(vimbalo::titre_fenetre));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation_for(widget),
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      result.pdf_reason = "le fichier PDF ne peut pas être préparé";
      return result;
    }
    paint_page(painter, widget, page);
    painter.end();
  }
  if (!file.commit()) {
    result.pdf_reason = file_error_reason(file);
    return result;
  }
  result.outcome = PrintResult::Outcome::saved_as_pdf;
  return result;
}

}  // namespace ui
