#include "widgets/report_printing.h"

#include "reports/report_filler.h"
#include "reports/report_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace veltra::reports::ui {

void printDocument(const ReportDocument& document, QPrinter& printer) {
  printer.setDocName(document.title);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(document.paper, QPageSize::Millimeter),
                                    QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&printer))
    throw ReportError(QStringLiteral("The printer %1 cannot print").arg(printer.printerName()));
  for (int page = 0; page < document.pageCount(); ++page) {
    if (page > 0 && !printer.newPage())
      throw ReportError(
          QStringLiteral("The printer %1 stopped printing").arg(printer.printerName()));
    paintPage(painter, document, page);
  }
  painter.end();
}

bool hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

void printOnDefaultPrinter(const ReportDocument& document) {
  const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (printerInfo.isNull())
    throw ReportError(QStringLiteral("No default printer is installed"));
  QPrinter printer(printerInfo, QPrinter::HighResolution);
  printDocument(document, printer);
}

} // namespace veltra::reports::ui
