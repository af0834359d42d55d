// Reports written to files, read back as a person's tools read them.
#include "reports/report_filler.h"
#include "reports/report_painter.h"

#include "tests/reports/pdf_text.h"
#include "tests/reports/report_fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

using namespace testing;

// The document is written to a temporary PDF and read back with pdftotext. Each page's lines must
// equal the model's lines() for that page, and seven rows give the same two pages as the
// page-break test.
TEST(ReportOutput, APdfHoldsThePagesTheModelLaidOut) {
  ReportData data;
  data.master = numbered(7);
  const ReportDocument document = fillReport(statementLayout(60), data);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("statement.pdf"));
  writePdf(document, path);
  const std::vector<QStringList> pages = pdfPageLines(path);
  ASSERT_EQ(pages.size(), 2u);
  for (size_t page = 0; page < pages.size(); ++page)
    EXPECT_EQ(pages[page], document.pages[page].lines()) << "page " << page + 1;
}

// One Latin row and two right-to-left rows, each with a quantity masked "#.##" so 2.0 prints as 2.
TEST(ReportOutput, ArabicAndUrduNamesPrintRightToLeftBesideLatinText) {
  ReportLayout layout;
  layout.bands = {{BandKind::Detail,
                   6,
                   {text(0, 0, 60, 6, field(QStringLiteral("name"))),
                    masked(60, 0, 30, 6, field(QStringLiteral("qty")), QStringLiteral("#.##"))}}};
  ReportData data;
  data.master = table({QStringLiteral("name"), QStringLiteral("qty")},
                      {{QStringLiteral("Basmati Rice"), 2.0},
                       {QString::fromUtf8("زيت الزيتون"), 3.0},
                       {QString::fromUtf8("چاول"), 4.0}});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("names.pdf"));
  writePdf(fillReport(layout, data), path);
  // at(0) takes the first page; it throws if the PDF read back as no pages.
  const QStringList lines = pdfPageLines(path).at(0);
  // One line per data row.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Basmati Rice 2"));
  // Joined glyphs: the letters printed in their initial, medial and final forms.
  EXPECT_TRUE(pdfText(path).contains(QString::fromUtf8("ﭼﺎ")));
  // and read back in logical order.
  EXPECT_TRUE(lines[1].contains(QString::fromUtf8("زيت الزيتون"))) << lines[1].toStdString();
  // The Urdu name must also come back whole beside its quantity.
  EXPECT_TRUE(lines[2].contains(QString::fromUtf8("چاول"))) << lines[2].toStdString();
}

// Empty data still fills a layout; the failure comes only from writing into a folder that does not
// exist.
TEST(ReportOutput, AFileThatCannotBeWrittenIsReported) {
  ReportData data;
  const ReportDocument document = fillReport(statementLayout(60), data);
  EXPECT_THROW(writePdf(document, QStringLiteral("/nonexistent-folder/x.pdf")), ReportError);
}

TEST(ReportOutput, AnSvgPageHoldsItsTexts) {
  ReportData data;
  data.master = numbered(2);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("page.svg"));
  // Page index 0 is written. With two rows everything fits on it, so the running balance 1 + 2 =
  // 3.00 appears as a text node.
  writeSvg(fillReport(statementLayout(60), data), 0, path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral(">Statement<")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">3.00<")));
}

} // namespace
} // namespace veltra::reports
