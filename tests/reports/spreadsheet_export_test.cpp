#include "reports/report_filler.h"
#include "reports/spreadsheet_export.h"

#include "tests/reports/report_fixtures.h"
#include "tests/reports/workbook_text.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltra::reports {
namespace {

using namespace testing;

TEST(SpreadsheetExport, RowsBecomeTypedCellsUnderTheTitleAndHeadings) {
  const store::QueryResult rows =
      table({QStringLiteral("name"), QStringLiteral("qty"), QStringLiteral("date")},
            {{QStringLiteral("Basmati"), 12.5, QDateTime(QDate(2026, 3, 4), QTime())},
             {QString::fromUtf8("چاول"), QVariant(), QDateTime(QDate(2026, 3, 5), QTime())}});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("items.xlsx"));
  writeWorkbook(path,
                {QStringLiteral("VeltraSoft"),
                 QStringLiteral("Item list"),
                 {{QStringLiteral("Item Name"), QStringLiteral("name"), {}, 30},
                  {QStringLiteral("Qty"), QStringLiteral("qty"), QStringLiteral("0.00"), 10},
                  {QStringLiteral("Date"), QStringLiteral("date"), {}, 12}}},
                rows);
  const QString sheet = workbookPart(path, "xl/worksheets/sheet1.xml");
  const QString strings = workbookPart(path, "xl/sharedStrings.xml");
  for (const char* text :
       {"VeltraSoft", "Item list", "Item Name", "Qty", "Date", "Basmati", "چاول"})
    EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
  // Row 4 holds the first record: a number cell and a date serial (4 March 2026 is 46085).
  EXPECT_TRUE(sheet.contains(QStringLiteral(R"(<c r="B4" s=")"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>12.5</v>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>46085</v>")));
  EXPECT_FALSE(sheet.contains(QStringLiteral(R"(r="B5")"))) << "an empty value leaves no cell";
}

TEST(SpreadsheetExport, AFieldTheDataSetLacksIsReported) {
  QTemporaryDir folder;
  EXPECT_THROW(
      writeWorkbook(
          folder.filePath(QStringLiteral("x.xlsx")),
          {QStringLiteral("T"), {}, {{QStringLiteral("X"), QStringLiteral("missing"), {}, 10}}},
          numbered(1)),
      ReportError);
}

TEST(SpreadsheetExport, AFileThatCannotBeWrittenIsReported) {
  const store::QueryResult rows = numbered(2);
  EXPECT_THROW(writeWorkbook(QStringLiteral("/nonexistent-folder/x.xlsx"),
                             sheetOfAllColumns(QStringLiteral("T"), rows), rows),
               ReportError);
}

} // namespace
} // namespace veltra::reports
