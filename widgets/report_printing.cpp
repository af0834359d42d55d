/*
 * Prints a filled report. pagesToPrint maps the printer's range to page indexes counted from 0.
 * printDocument then sizes the paper to the report with no margins and paints each chosen page
 * through one painter, starting a new sheet between pages. printOnDefaultPrinter builds a
 * high-resolution printer on the system default and prints with that printer's own range, with
 * page 0 as the current page.
 */
#include "widgets/report_printing.h"

#include "reports/report_filler.h"
#include "reports/report_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

namespace veltra::reports::ui {

namespace {

// The pages, from 0, that the printer's range takes.
std::vector<int> pagesToPrint(const ReportDocument& document, const QPrinter& printer,
                              int currentPage) {
  std::vector<int> pages;
  for (int page = 0; page < document.pageCount(); ++page) {
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
      if (page == currentPage)
        pages.push_back(page);
      break;
    case QPrinter::PageRange:
      // The dialog's ranges count from 1, so index 2 is printed when the range holds page 3.
      if (printer.pageRanges().contains(page + 1))
        pages.push_back(page);
      break;
    case QPrinter::AllPages:
    case QPrinter::Selection: // never offered: a report has nothing to select
      pages.push_back(page);
      break;
    }
  }
  return pages;
}

} // namespace

void printDocument(const ReportDocument& document, QPrinter& printer, int currentPage) {
  const std::vector<int> pages = pagesToPrint(document, printer, currentPage);
  // An empty list, such as a range of 7–9 on a 5-page report, throws before the painter opens the
  // printer.
  if (pages.empty())
    throw ReportError(QStringLiteral("The report has %1 pages: none of those asked for")
                          .arg(document.pageCount()));
  printer.setDocName(document.title);
  // A full page with zero margins puts the report's own coordinates at the paper's edge.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(document.paper, QPageSize::Millimeter),
                                    QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&printer))
    throw ReportError(QStringLiteral("The printer %1 cannot print").arg(printer.printerName()));
  for (const int page : pages) {
    // begin() has already opened the first sheet, so newPage is called only before each later
    // page; a false return ends the job with an error.
    if (page != pages.front() && !printer.newPage())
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
