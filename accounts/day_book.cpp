/*
 * Fills the shared work table with the day book and lays out its report. `kSources` describes each
 * section's table and columns. `sectionInsert` turns one section into a single INSERT ... SELECT
 * that writes a heading row, one row per document of the period and a total row. `fillDayBook`
 * empties the work table and runs the chosen sections in one transaction, numbering the IDs one
 * after another. `dayBookReport` then reads the work rows back, reshapes them with
 * `printedDayBookRows` and prints them on a page or on a 72 roll.
 */
#include "accounts/day_book.h"

#include "accounts/statement_heading.h"
#include "accounts/statement_work_table.h"
#include "reports/number_mask.h"
#include "reports/report_blocks.h"
#include "store/transaction.h"

#include <algorithm>

namespace veltra::accounts {

namespace {

using namespace reports;

// Where a section's documents come from: party or description, number, cash and credit
// amounts, the document's total and type, how the total row's third amount is made, and
// whether the rows are documents that count only once posted (a journal holds posted rows
// only).
struct SectionSource {
  DayBookSection section;
  const char* caption;
  const char* table;
  const char* party;
  const char* number;
  const char* cash;
  const char* credit; // nullptr: none
  const char* total;  // the row's total amount; nullptr: none
  const char* type;
  bool totalIsCashLessCredit; // the cash journal: receipts less payments
  bool postedOnly;            // headers with a state: an open document counts for nothing
};

// The order of this array is the order in which the sections are written and printed, whatever
// order the caller lists them in.
constexpr SectionSource kSources[] = {
    {DayBookSection::Purchase, "Purchase", "Purchase_Main", R"("Suplier_Name")",
     R"("Purchase_Main_Id")", R"("paid")", R"("outstanding")", R"("Total_Amount")", "PI", false,
     true},
    {DayBookSection::PurchaseReturn, "Purchase Return", "Purchase_Main_Return", R"("Suplier_Name")",
     R"("Purchase_Main_Return_Id")", R"("recive")", R"("remainingamount")",
     R"(COALESCE("recive", 0) + COALESCE("remainingamount", 0))", "PR", false, true},
    {DayBookSection::Sales, "Sales", "Sales_Main", R"("Costumer_Name")", R"("Sales_Main_Id")",
     R"("Paid")", R"("outstanding")", R"(COALESCE("Paid", 0) + COALESCE("outstanding", 0))", "SI",
     false, true},
    {DayBookSection::SalesReturn, "Sales Return", "Sales_Main_Return", R"("Costumer_Name")",
     R"("Sales_Main_Return_ID")", R"("paid")", R"("remainingamount")",
     R"(COALESCE("paid", 0) + COALESCE("remainingamount", 0))", "SR", false, true},
    {DayBookSection::Cash, "Cash", "Cash_Transection", R"("Description")", R"("Refno")", R"("DR")",
     R"("CR")", nullptr, "CH", true, false},
    {DayBookSection::Expenses, "Expencess", "Expancess_details", R"("Expancess Name")",
     R"("Refno")", R"("Amount")", nullptr, nullptr, "EX", false, false},
};

const SectionSource& sourceOf(DayBookSection section) {
  return *std::find_if(
      std::begin(kSources), std::end(kSources),
      [section](const SectionSource& source) { return source.section == section; });
}

QString latin(const char* text) { return text ? QString::fromLatin1(text) : QString(); }
QString asText(const QString& expression) {
  // A column the section does not have becomes NULL. Every other expression is cast to text, so
  // all three branches of the union fill the same text columns.
  return expression.isEmpty() ? QStringLiteral("NULL")
                              : QStringLiteral("CAST(%1 AS TEXT)").arg(expression);
}

// One section in one statement: heading, documents by date and number, total.
QString sectionInsert(const SectionSource& source) {
  const QString credit = latin(source.credit);
  const QString cashSum = QStringLiteral("COALESCE(SUM(%1), 0)").arg(latin(source.cash));
  const QString creditSum =
      credit.isEmpty() ? QStringLiteral("0") : QStringLiteral("COALESCE(SUM(%1), 0)").arg(credit);
  // Example: sales with Paid summing to 700 and outstanding to 300 give "700 + 300", that is 1000.
  // The cash journal with DR 500 and CR 200 gives 500 - 200, that is 300.
  const QString third =
      QStringLiteral("%1 %2 %3")
          .arg(cashSum, source.totalIsCashLessCredit ? QStringLiteral("-") : QStringLiteral("+"),
               creditSum);
  // The period is half-open, from :from up to :next. Sections with a `Save1` state count only rows
  // where it is 1.
  const QString period = QStringLiteral(R"("Date" >= :from AND "Date" < :next)") +
                         (source.postedOnly ? QStringLiteral(R"( AND "Save1" = 1)") : QString());
  // `Part` orders the heading (0), then the documents by date and number (1), then the total (2).
  // ROW_NUMBER is added to :base so the IDs continue after the earlier sections. Column 9 marks
  // the heading with 'H' and the total with 'T'. The total branch is an aggregate with no GROUP
  // BY, so it always yields one row: a section with no documents still prints its heading and a
  // total of 0.
  return QStringLiteral(
             R"(INSERT INTO "TransactionTmp" ("ID", "col1", "col2", "col3", "col4", "col5", )"
             R"("col6", "col7", "col9") SELECT :base + ROW_NUMBER() OVER (ORDER BY "Part", "Day", )"
             R"("Number"), "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c9" FROM ()"
             R"(SELECT 0 AS "Part", NULL AS "Day", NULL AS "Number", '%1' AS "c1", NULL AS "c2", )"
             R"(NULL AS "c3", NULL AS "c4", NULL AS "c5", NULL AS "c6", NULL AS "c7", 'H' AS "c9" )"
             R"(UNION ALL SELECT 1, "Date", %2, CAST("Date" AS TEXT), %3, %4, %5, %6, %7, '%8', NULL )"
             R"(FROM "%9" WHERE %10 )"
             R"(UNION ALL SELECT 2, NULL, NULL, NULL, NULL, 'Total', %11, %12, %13, NULL, 'T' )"
             R"(FROM "%9" WHERE %10) s)")
      .arg(latin(source.caption), latin(source.number), asText(latin(source.party)),
           asText(latin(source.number)), asText(latin(source.cash)), asText(credit),
           asText(latin(source.total)), latin(source.type), latin(source.table), period,
           asText(cashSum), asText(creditSum), asText(third));
}

// The work rows as the day book prints them: a section's name in the description's place,
// and one more column for the roll's single amount, the total or else the cash.
store::QueryResult printedDayBookRows(const store::QueryResult& rows) {
  QStringList columns = rows.columns();
  columns << QStringLiteral("ShownAmount");
  std::vector<QVariantList> printed;
  printed.reserve(size_t(rows.rowCount()));
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    QVariantList values = rows.row(row);
    // On a heading row the caption moves from the date column into the description column and the
    // date column is emptied, so the caption prints where the thermal layout shows text.
    if (values[9].toString() == QLatin1String("H")) {
      values[2] = values[1];
      values[1] = QVariant();
    }
    // ShownAmount takes position 6 (the document total, or the total row's third amount) and falls
    // back to position 4 (the cash) when position 6 is null. For example, a cash journal row with
    // DR 500 shows 500.
    values << (values[6].isNull() ? values[4] : values[6]);
    printed.push_back(std::move(values));
  }
  return {columns, std::move(printed)};
}

} // namespace

QString dayBookCaption(DayBookSection section) { return latin(sourceOf(section).caption); }

int fillDayBook(store::Connection& main, const StatementPeriod& period,
                const std::vector<DayBookSection>& sections) {
  // The work table is emptied before the transaction starts, so even a day book with no chosen
  // section starts from an empty table.
  workTable::empty(main);
  store::SqlParameters parameters = periodParameters(period);
  int rows = 0;
  store::Transaction transaction(main);
  for (const SectionSource& source : kSources) {
    if (std::find(sections.begin(), sections.end(), source.section) == sections.end())
      continue;
    // :base is the number of rows written so far. If Purchase wrote 5 rows (its IDs are 1 to 5),
    // the next section's IDs start at 6.
    parameters.insert(QStringLiteral("base"), rows);
    rows += main.execute(sectionInsert(source), parameters);
  }
  transaction.commit();
  return rows;
}

StatementReport dayBookReport(store::DataModule& sdata, const StatementPeriod& period,
                              bool thermal) {
  ReportLayout layout;
  layout.title = QStringLiteral("Day Book");
  // The thermal form prints on a 72 roll in a preview that is not maximised and shows the whole
  // page.
  if (thermal) {
    layout.page = PageSetup::roll(72);
    layout.previewMaximised = false;
    layout.previewZoom = PreviewZoom::WholePage;
  }
  const double width = layout.page.printableWidth();
  const double point = thermal ? 7 : 8;
  const TextStyle body{.pointSize = point};
  Band title{BandKind::Title, 0, {}};
  double y = 0;
  if (thermal) {
    title.elements.push_back(text(0, 0, width, 6,
                                  rowField(kCompanyRow, QStringLiteral("Compnayname")),
                                  {.pointSize = 10, .bold = true, .alignment = Qt::AlignHCenter}));
    title.elements.push_back(text(0, 6, width, 5, "Day Book",
                                  {.pointSize = 9, .bold = true, .alignment = Qt::AlignHCenter}));
    y = 11;
  } else {
    // `addCompanyHeading` returns the y below the heading it adds; the From and To line goes one
    // unit lower.
    y = addCompanyHeading(title.elements, width, layout.title) + 1;
  }
  addCaptioned(title.elements, 0, y, 12, 25, 5, QStringLiteral("From"),
               text(0, 0, 0, 0, caption(QStringLiteral("From")), body));
  addCaptioned(title.elements, 38, y, 7, 25, 5, QStringLiteral("To"),
               text(0, 0, 0, 0, caption(QStringLiteral("To")), body));
  // The title band ends 7 below the top of the From and To line, leaving room for its 5-high
  // captions.
  title.height = y + 7;

  const QString& amount = kMoneyMask;
  std::vector<Column> columns =
      thermal ? std::vector<Column>{textColumn("Description", "col2", 0),
                                    textColumn("Ref #", "col3", 10),
                                    amountColumn("Amount", "ShownAmount", 18, amount)}
              : std::vector<Column>{textColumn("Date", "col1", 22),
                                    textColumn("Description", "col2", 0),
                                    textColumn("Ref #", "col3", 18),
                                    amountColumn("Debit", "col4", 26, amount),
                                    amountColumn("Cridet", "col5", 26, amount),
                                    amountColumn("Amount", "col6", 28, amount)};
  // The Description column (index 0 on the roll, 1 on the page) is given width 0 and widened to
  // fill what the other columns leave.
  stretchToWidth(columns, thermal ? 0 : 1, width);
  layout.bands = {std::move(title), columnHeaderBand(columns, 5.5, point),
                  detailBand(columns, 4.5, point)};
  if (!thermal)
    layout.bands.push_back(
        {BandKind::PageFooter,
         5,
         {text(width - 20, 0, 9, 5, pageNumber(),
               {.pointSize = point, .alignment = Qt::AlignRight}),
          text(width - 11, 0, 2, 5, "/", body), text(width - 9, 0, 9, 5, pageCount(), body)}});

  StatementReport report{std::move(layout), {}};
  // This reads whatever the last `fillDayBook` left in the work table, so `fillDayBook` must run
  // first for the same period.
  report.data.master = printedDayBookRows(workTable::rows(sdata.markitingAdo()));
  addCompanyRow(sdata, report.data);
  // The "From" and "To" keys match the `caption` lookups in the title band.
  report.data.captions = {{QStringLiteral("From"), printedDate(period.from)},
                          {QStringLiteral("To"), printedDate(period.to)}};
  return report;
}

} // namespace veltra::accounts
