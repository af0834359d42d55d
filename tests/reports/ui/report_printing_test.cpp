/*
 * Prints a filled three-page statement through printDocument onto a PDF printer, setting the print
 * range on the printer as the print dialog would. Each case reads the PDF back and compares the
 * footer of every printed page, which shows which pages were printed and in what order. A range
 * beyond the report must throw ReportError and leave no file.
 */
#include "reports/report_filler.h"
#include "tests/reports/pdf_text.h"
#include "tests/reports/report_fixtures.h"
#include "widgets/report_printing.h"

#include <QFile>
#include <QPageRanges>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::reports::ui {
namespace {

using namespace reports::testing;

// What the print dialog leaves on the printer: the range chosen and, for a typed range, its
// pages.
struct RangeCase {
  const char* name;
  QPrinter::PrintRange range;
  QString pages;   // as typed in the dialog
  int currentPage; // from 0
  // The expected footers, without their page total, in print order.
  QStringList printedFooters;
};

// A printer with no device behind it: the pages go into a PDF whose text is read back.
TEST(ReportPrinting, PrintsOnlyThePagesTheDialogAsksFor) {
  ReportData data;
  data.master = numbered(12);
  const ReportDocument document = fillReport(statementLayout(60), data);
  ASSERT_EQ(document.pageCount(), 3);
  // "pages 1 and 3" sets a current page of 1 to show that a typed range ignores it; only
  // CurrentPage uses it.
  const RangeCase cases[] = {
      {"every page",
       QPrinter::AllPages,
       {},
       0,
       {QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3"),
        QStringLiteral("Page 3 of 3")}},
      {"pages 2 to 3",
       QPrinter::PageRange,
       QStringLiteral("2-3"),
       0,
       {QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3")}},
      {"pages 1 and 3",
       QPrinter::PageRange,
       QStringLiteral("1,3"),
       1,
       {QStringLiteral("Page 1 of 3"), QStringLiteral("Page 3 of 3")}},
      {"the page shown", QPrinter::CurrentPage, {}, 1, {QStringLiteral("Page 2 of 3")}},
  };
  QTemporaryDir folder;
  for (const RangeCase& range : cases) {
    SCOPED_TRACE(range.name);
    const QString path = folder.filePath(QString::fromLatin1(range.name) + QStringLiteral(".pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(range.range);
    // An empty string gives no ranges, which the cases that are not PageRange never use.
    printer.setPageRanges(QPageRanges::fromString(range.pages));
    printDocument(document, printer, range.currentPage);

    const std::vector<QStringList> pages = pdfPageLines(path);
    QStringList footers;
    for (const QStringList& lines : pages)
      footers << lines.last().section(QStringLiteral(" Page total"), 0, 0);
    EXPECT_EQ(footers, range.printedFooters);
  }
}

TEST(ReportPrinting, ARangeOutsideTheReportIsRefusedAndNothingIsPrinted) {
  ReportData data;
  data.master = numbered(12);
  const ReportDocument document = fillReport(statementLayout(60), data);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("none.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPrintRange(QPrinter::PageRange);
  // Pages 4 to 9 lie wholly past the third and last page.
  printer.setPageRanges(QPageRanges::fromString(QStringLiteral("4-9")));
  EXPECT_THROW(printDocument(document, printer), ReportError);
  // The refusal comes before anything is written, so no PDF file is created.
  EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace veltra::reports::ui
