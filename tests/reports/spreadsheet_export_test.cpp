/*
 * Checks that writeWorkbook turns a column list and a set of rows into an .xlsx workbook, then
 * reads the result back as raw XML through the workbook_text helpers, which unzip one part at a
 * time. Rows come either straight from table() or numbered() with a sheet description of title,
 * optional subtitle and columns, or from reportTable(), which first reduces a report layout and
 * its data to the cells the report prints. Texts land in the shared strings part, and numbers and
 * dates land as typed cell values, so the tests look in both parts. A missing field or an
 * unwritable file surfaces as ReportError, and excelNumberFormat translates print masks into
 * spreadsheet number formats.
 */
#include "reports/report_filler.h"
#include "reports/report_table.h"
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
  // Two records mix a text, a number and a date; the second has a right-to-left name and a null
  // quantity, so both Unicode text and an empty value are exercised.
  const store::QueryResult rows =
      table({QStringLiteral("name"), QStringLiteral("qty"), QStringLiteral("date")},
            {{QStringLiteral("Basmati"), 12.5, QDateTime(QDate(2026, 3, 4), QTime())},
             {QString::fromUtf8("چاول"), QVariant(), QDateTime(QDate(2026, 3, 5), QTime())}});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("items.xlsx"));
  // The sheet gives a title, a subtitle and three columns, each naming its heading, the field it
  // reads and a number format, left empty where the cell keeps its own type; only the quantity
  // asks for "0.00".
  writeWorkbook(path,
                {QStringLiteral("VeltraSoft"),
                 QStringLiteral("Item list"),
                 {{QStringLiteral("Item Name"), QStringLiteral("name"), {}, 30},
                  {QStringLiteral("Qty"), QStringLiteral("qty"), QStringLiteral("0.00"), 10},
                  {QStringLiteral("Date"), QStringLiteral("date"), {}, 12}}},
                rows);
  // Cells refer to shared strings by index, so texts are searched for in one part and numbers in
  // the other.
  const QString sheet = workbookPart(path, "xl/worksheets/sheet1.xml");
  const QString strings = workbookPart(path, "xl/sharedStrings.xml");
  // Title, subtitle, headings and text values all become shared strings; numbers and dates do not,
  // which is why the quantity and date are looked for in the sheet instead.
  for (const char* text :
       {"VeltraSoft", "Item list", "Item Name", "Qty", "Date", "Basmati", "چاول"})
    EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
  // Row 4 holds the first record: a number cell and a date serial (4 March 2026 is 46085).
  EXPECT_TRUE(sheet.contains(QStringLiteral(R"(<c r="B4" s=")"))) << sheet.toStdString();
  // 12.5 is written as a bare value, not as a shared string index.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>12.5</v>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>46085</v>")));
  // The second record's null quantity leaves no B5 element at all, rather than an empty or zero
  // cell.
  EXPECT_FALSE(sheet.contains(QStringLiteral(R"(r="B5")"))) << "an empty value leaves no cell";
}

// The single column reads "missing", a field the numbered rows do not have, and writeWorkbook
// refuses it with ReportError.
TEST(SpreadsheetExport, AFieldTheDataSetLacksIsReported) {
  QTemporaryDir folder;
  EXPECT_THROW(
      writeWorkbook(
          folder.filePath(QStringLiteral("x.xlsx")),
          {QStringLiteral("T"), {}, {{QStringLiteral("X"), QStringLiteral("missing"), {}, 10}}},
          numbered(1)),
      ReportError);
}

// Only the path is at fault here: its folder does not exist, and writeWorkbook reports the failed
// write as ReportError.
TEST(SpreadsheetExport, AFileThatCannotBeWrittenIsReported) {
  const store::QueryResult rows = numbered(2);
  EXPECT_THROW(
      writeWorkbook(
          QStringLiteral("/nonexistent-folder/x.xlsx"),
          {QStringLiteral("T"), {}, {{QStringLiteral("No"), QStringLiteral("no"), {}, 10}}}, rows),
      ReportError);
}

// A report saved as a spreadsheet holds what its pages print: the column headings, each
// record's values (the running balance computed as printed), the totals, and nothing of the
// data set the report does not show.
TEST(SpreadsheetExport, AReportIsWrittenWithItsPrintedColumnsValuesAndTotals) {
  // The data set has a third field, "hidden", that the statement layout never prints; it must not
  // reach the workbook.
  ReportData data;
  data.master = table({QStringLiteral("no"), QStringLiteral("amount"), QStringLiteral("hidden")},
                      {{1, 1.5, QStringLiteral("not printed")},
                       {2, 2.25, QStringLiteral("not printed")},
                       {3, 3, QStringLiteral("not printed")}});
  // The "Opening" caption starts the running balance: 100 + 1.5 = 101.5, + 2.25 = 103.75, + 3 =
  // 106.75, which are the values expected in column C.
  data.captions[QStringLiteral("Opening")] = 100;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("statement.xlsx"));
  // reportTable reduces the layout and data to the printed rows and columns, and this
  // writeWorkbook overload takes that table with no separate sheet description.
  writeWorkbook(path, reportTable(statementLayout(60), data));

  // Row 1 the title, row 2 the headings, then the records and the total.
  const std::vector<std::pair<const char*, const char*>> cells = {
      {"A1", "Statement"}, {"A2", "No"},    {"B2", "Amount"}, {"C2", ""},      {"A3", "1"},
      {"B3", "1.5"},       {"C3", "101.5"}, {"A4", "2"},      {"B4", "2.25"},  {"C4", "103.75"},
      {"A5", "3"},         {"B5", "3"},     {"C5", "106.75"}, {"A6", "Total"}, {"B6", "6.75"},
      {"C6", ""},          {"A7", ""},
  };
  // C2 is blank because the balance column has no heading, and the total row leaves C6 empty. 1.5
  // + 2.25 + 3 gives the 6.75 in B6, and the empty A7 shows that nothing follows the total.
  for (const auto& [cell, expected] : cells)
    EXPECT_EQ(cellText(path, QString::fromLatin1(cell)), QString::fromUtf8(expected)) << cell;
  // Neither the raw field names, the hidden field's text nor the page footer's "Page total"
  // becomes a shared string, so page footers add no rows.
  const QStringList texts = sharedStrings(path);
  for (const char* raw : {"no", "amount", "hidden", "not printed", "Page total"})
    EXPECT_FALSE(texts.contains(QString::fromLatin1(raw))) << raw;
  // Masked amounts keep their printed decimals and grouping.
  const ReportTable sheet = reportTable(statementLayout(60), data);
  // Three records plus the total row.
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[0][1].numberFormat, QStringLiteral("0.00"));
  // The balance column's mask groups thousands, while the amount keeps two plain decimals in
  // record and total rows alike.
  EXPECT_EQ(sheet.rows[0][2].numberFormat, QStringLiteral("#,##0.00"));
  EXPECT_EQ(sheet.rows[3][1].numberFormat, QStringLiteral("0.00"));
}

// A group's header and footer rows stand between their records, each text in the column it
// is printed in.
TEST(SpreadsheetExport, GroupHeadersAndFootersAreRowsOfTheirOwn) {
  ReportLayout layout;
  layout.title = QStringLiteral("Sales by day");
  // Records are grouped by "day": each change of day gives a header row, and the end of each day
  // gives a footer row.
  layout.groupBy = field(QStringLiteral("day"));
  // Each band's texts stand at the same places as the column headings, so each text lands in the
  // column it is printed under.
  layout.bands = {
      {BandKind::ColumnHeader, 5, {text(0, 0, 30, 5, "Item"), text(30, 0, 20, 5, "Qty")}},
      {BandKind::GroupHeader, 5, {text(0, 0, 30, 5, field(QStringLiteral("day")))}},
      {BandKind::Detail,
       5,
       {text(0, 0, 30, 5, field(QStringLiteral("item"))),
        masked(30, 0, 20, 5, field(QStringLiteral("qty")), QStringLiteral("#.##"))}},
      {BandKind::GroupFooter,
       5,
       {text(0, 0, 30, 5, "Day total"),
        masked(30, 0, 20, 5, sum(field(QStringLiteral("qty")), Scope::Group),
               QStringLiteral("#.##"))}},
  };
  ReportData data;
  // The quoted item name checks that quotes pass through as plain text.
  data.master = table({QStringLiteral("day"), QStringLiteral("item"), QStringLiteral("qty")},
                      {{QStringLiteral("Monday"), QStringLiteral("Rice"), 2},
                       {QStringLiteral("Monday"), QStringLiteral("Tea \"Gold\""), 1.5},
                       {QStringLiteral("Tuesday"), QStringLiteral("Rice"), 4}});
  const ReportTable sheet = reportTable(layout, data);
  QStringList rows;
  // Each row is flattened to its cell texts joined by "|", so an empty cell shows as nothing after
  // the bar.
  for (const std::vector<TableCell>& row : sheet.rows) {
    QStringList cells;
    for (const TableCell& cell : row)
      cells << cell.value.toString();
    rows << cells.join(u'|');
  }
  // The group header fills only the first column, hence "Monday|". The footers sum within their
  // group and restart at each day: 2 + 1.5 = 3.5 for Monday and 4 for Tuesday.
  EXPECT_EQ(rows, strings({"Monday|", "Rice|2", "Tea \"Gold\"|1.5", "Day total|3.5", "Tuesday|",
                           "Rice|4", "Day total|4"}));
  // Only the column header band's two texts make columns; group and footer texts add none.
  ASSERT_EQ(sheet.columns.size(), 2u);
  EXPECT_EQ(sheet.columns[0].caption, QStringLiteral("Item"));
  EXPECT_EQ(sheet.columns[1].caption, QStringLiteral("Qty"));
}

// Any comma in a mask becomes standard thousands grouping wherever it stood, as "###,##.00" shows.
// Each digit after the point becomes a fixed 0 whether the mask wrote # or 0, so "#.##" gives
// "0.00". A mask with neither comma nor point gives "0".
TEST(SpreadsheetExport, MasksBecomeExcelFormatsWithTheirDecimalsAndGrouping) {
  const std::pair<const char*, const char*> cases[] = {
      {"##,###,###.00", "#,##0.00"},
      {"##,###,###.##", "#,##0.00"},
      {"##,###,###", "#,##0"},
      {"#.##", "0.00"},
      {"#.00", "0.00"},
      {"0.00", "0.00"},
      {"###,##.00", "#,##0.00"},
      {"0,000.00", "#,##0.00"},
      {"9999", "0"},
  };
  for (const auto& [mask, format] : cases)
    EXPECT_EQ(excelNumberFormat(QString::fromLatin1(mask)), QString::fromLatin1(format)) << mask;
}

} // namespace
} // namespace veltra::reports
