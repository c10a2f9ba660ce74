#include "ui/qt_printer.h"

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

// The window's content as large as it fits on the page, proportions kept, centred across the
// top. The controls are drawn, not photographed: captions stay sharp text on the page.
void paint_window(QPainter& painter, QWidget& widget) {
  const QRect page = painter.viewport();
  const QSize size = widget.size();
  if (size.isEmpty()) return;
  const double s = std::min(static_cast<double>(page.width()) / size.width(),
                            static_cast<double>(page.height()) / size.height());
  painter.translate(page.x() + (page.width() - size.width() * s) / 2, page.y());
  painter.scale(s, s);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  widget.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// Sends the page to the default printer; the reason it could not, otherwise.
std::string print_on_default_printer(QWidget& widget, const std::string& document_name) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return "aucune imprimante n'est disponible";
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(detail::qstr(document_name));
  printer.setPageOrientation(orientation_for(widget));
  QPainter painter;
  if (painter.begin(&printer)) {
    paint_window(painter, widget);
    if (painter.end() && printer.printerState() != QPrinter::Error) return {};
  }
  return "l'imprimante " + detail::str(info.printerName()) + " n'a pas accepté la page";
}

}  // namespace

PrintResult QtPrinter::print(const Window& window, const std::string& document_name) {
  QWidget& widget = *window.widget();
  PrintResult result;
  result.reason = print_on_default_printer(widget, document_name);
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
    result.pdf_reason = detail::str(file.errorString());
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
    paint_window(painter, widget);
    painter.end();
  }
  if (!file.commit()) {
    result.pdf_reason = detail::str(file.errorString());
    return result;
  }
  result.outcome = PrintResult::Outcome::saved_as_pdf;
  return result;
}

}  // namespace ui
