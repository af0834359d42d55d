/*
 * Builds the full customer statement in two steps that must run in this order: fillFullStatement
 * writes the work rows, then fullStatementReport lays out a page over those rows as they stand.
 * The fill writes an opening row with ID 0, then one union of three selects: the customer's ledger
 * rows of the period with a running balance, the lines of each sales invoice, and the lines of
 * each sales return. Every value lands in the text columns col1 to col9, which the report's
 * columns read by name.
 */
#include "accounts/full_statement.h"

#include "accounts/statement_heading.h"
#include "accounts/statement_work_table.h"
#include "reports/number_mask.h"
#include "reports/report_blocks.h"
#include "store/transaction.h"

namespace veltra::accounts {

namespace {

using namespace reports;

// The customer's ledger rows of the period, as `l`.
const QString kInPeriod =
    QStringLiteral(R"(l."Costumer_id" = :party AND l."Date" >= :from AND l."Date" < :next)");

// The lines of a document under its ledger row: item name, quantity, price, amount.
QString documentLines(const QString& lines, const QString& link, const QString& condition) {
  // Each line borrows its ledger row's Date and Lineno as Day and Entry and puts the detail
  // table's own key in Line, so the outer ordering places it under that row. The key is Sales_id
  // for "Sales_Detial" and Sales_Return_id for any other lines table. Only c2 to c5 are filled,
  // for the Description, Qty, Price and Amount columns.
  return QStringLiteral(
             R"(SELECT l."Date" AS "Day", l."Lineno" AS "Entry", d.%1 AS "Line", NULL AS "c1", )"
             R"(CAST(d."Sub_Catagory_Name" AS TEXT) AS "c2", CAST(d."Qty" AS TEXT) AS "c3", )"
             R"(CAST(d."Unit_Prince" AS TEXT) AS "c4", CAST(d."T_Prince" AS TEXT) AS "c5", )"
             R"(NULL AS "c6", NULL AS "c7", NULL AS "c8", NULL AS "c9" )"
             R"(FROM "Sales_Transection" l JOIN %3 d ON d.%4 = l."Refno" WHERE %2 AND %5)")
      .arg(store::SqlDialect::quote(lines == QLatin1String("Sales_Detial")
                                        ? QStringLiteral("Sales_id")
                                        : QStringLiteral("Sales_Return_id")),
           kInPeriod, store::SqlDialect::quote(lines), store::SqlDialect::quote(link), condition);
}

QString fullStatementInsert() {
  // c9 is the running balance: the opening balance plus credit minus debit, summed over this and
  // every earlier ledger row in Date and Lineno order, with empty amounts as 0. For example, an
  // opening of 100, then CR 50, then DR 30 gives 150, then 120. Document lines carry NULL in c9
  // and do not enter the sum.
  const QString entries =
      QStringLiteral(
          R"(SELECT l."Date" AS "Day", l."Lineno" AS "Entry", 0 AS "Line", )"
          R"(CAST(l."Date" AS TEXT) AS "c1", CAST(l."Description" AS TEXT) AS "c2", NULL AS "c3", )"
          R"(NULL AS "c4", NULL AS "c5", CAST(l."Refno" AS TEXT) AS "c6", CAST(l."DR" AS TEXT) AS "c7", )"
          R"(CAST(l."CR" AS TEXT) AS "c8", )"
          R"(CAST(:opening + SUM(COALESCE(l."CR", 0) - COALESCE(l."DR", 0)) OVER ()"
          R"(ORDER BY l."Date", l."Lineno" ROWS UNBOUNDED PRECEDING) AS TEXT) AS "c9" )"
          R"(FROM "Sales_Transection" l WHERE %1)")
          .arg(kInPeriod);
  // A return with a refund has two "SR" rows: its lines go under the first.
  const QString firstReturnRow = QStringLiteral(
      R"(l."TranType" = 'SR' AND l."Lineno" = (SELECT MIN(f."Lineno") FROM "Sales_Transection" f )"
      R"(WHERE f."Costumer_id" = l."Costumer_id" AND f."TranType" = 'SR' AND f."Refno" = l."Refno"))");
  return QStringLiteral(
             R"(INSERT INTO "TransactionTmp" ("ID", "col1", "col2", "col3", "col4", "col5", )"
             R"("col6", "col7", "col8", "col9") SELECT ROW_NUMBER() OVER (ORDER BY "Day", "Entry", )"
             R"("Line"), "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9" FROM (%1 UNION ALL %2 )"
             R"(UNION ALL %3) r)")
      .arg(entries,
           documentLines(QStringLiteral("Sales_Detial"), QStringLiteral("Sales_Main_Id"),
                         QStringLiteral(R"(l."TranType" = 'SI')")),
           documentLines(QStringLiteral("Sales_Detial_Return"),
                         QStringLiteral("Sales_Main_Return_Id"), firstReturnRow));
}

} // namespace

int fillFullStatement(store::Connection& main, int customerId, const StatementPeriod& period) {
  // The opening balance is read before anything is written; it goes into the opening row and,
  // through :opening, into every running balance.
  const double opening = openingBalance(main, PartyKind::Customer, customerId, period.from);
  workTable::empty(main);
  store::SqlParameters parameters = periodParameters(period);
  parameters.insert(QStringLiteral("party"), customerId);
  parameters.insert(QStringLiteral("opening"), opening);
  store::Transaction transaction(main);
  // The opening row holds only a description and a balance; the balance is bound as text with 17
  // significant digits, so the full double survives the text form.
  main.execute(QStringLiteral(R"(INSERT INTO "TransactionTmp" ("ID", "col2", "col9") )"
                              R"(VALUES (0, 'Opening Balance', :opening))"),
               {{QStringLiteral("opening"), QString::number(opening, 'g', 17)}});
  const int rows = main.execute(fullStatementInsert(), parameters);
  transaction.commit();
  // One more than the insert's count, for the opening row.
  return rows + 1;
}

StatementReport fullStatementReport(store::DataModule& sdata, int customerId,
                                    const StatementPeriod& period) {
  ReportLayout layout;
  layout.title = QStringLiteral("Statment of Account Full");
  const double width = layout.page.printableWidth();
  const TextStyle body{.pointSize = 8};
  Band title{BandKind::Title, 0, {}};
  // The title runs top down from the company heading's returned bottom plus a gap of 1. The
  // customer name and mobile number share one line in the left and right halves. Below come the
  // address, indented 22 under the name's value, then the period, with 7 below it for the band's
  // height.
  double y = addCompanyHeading(title.elements, width, layout.title) + 1;
  addCaptioned(title.elements, 0, y, 22, width / 2 - 22, 5, QStringLiteral("Customer"),
               text(0, 0, 0, 0, caption(QStringLiteral("Party")), {.pointSize = 9, .bold = true}));
  addCaptioned(title.elements, width / 2, y, 20, width / 2 - 20, 5, QStringLiteral("Mobile #"),
               text(0, 0, 0, 0, caption(QStringLiteral("Phone")), body));
  y += 5;
  title.elements.push_back(text(22, y, width - 22, 5, caption(QStringLiteral("Address")), body));
  y += 5;
  title.elements.push_back(text(0, y, width, 5, caption(QStringLiteral("Period")), body));
  title.height = y + 7;

  const QString& amount = kMoneyMask;
  std::vector<Column> columns = {textColumn("Date", "col1", 18),
                                 textColumn("Description", "col2", 0),
                                 amountColumn("Qty", "col3", 12, QStringLiteral("#.##")),
                                 amountColumn("Price", "col4", 17, amount),
                                 amountColumn("Amount", "col5", 19, amount),
                                 textColumn("Ref No", "col6", 13),
                                 amountColumn("Debit", "col7", 20, amount),
                                 amountColumn("Cridet", "col8", 20, amount),
                                 amountColumn("Balance", "col9", 22, amount)};
  // Description is declared with width 0, and index 1 is the one handed to stretchToWidth with the
  // printable width.
  stretchToWidth(columns, 1, width);
  layout.bands = {
      std::move(title),
      columnHeaderBand(columns, 6, 8),
      detailBand(columns, 4.5, 7.5),
      {BandKind::PageFooter,
       5,
       {text(width - 30, 0, 12, 5, "Page", body), text(width - 18, 0, 18, 5, pageNumber(), body)}}};

  store::Connection& main = sdata.markitingAdo();
  const store::QueryResult customer =
      main.query(QStringLiteral(R"(SELECT "Costumer_name", "Costumer_address", "Costumer_Phone" )"
                                R"(FROM "Costumers" WHERE "Costumer_id" = :id)"),
                 {{QStringLiteral("id"), customerId}});
  StatementReport report{std::move(layout), {}};
  // The report reads the work rows as they are now, so fillFullStatement for the same customer and
  // period must have run first.
  report.data.master = workTable::rows(main);
  addCompanyRow(sdata, report.data);
  report.data.captions = {
      {QStringLiteral("Period"),
       printedDate(period.from) + QStringLiteral(" To ") + printedDate(period.to)}};
  // A customer id with no row leaves Party, Address and Phone without captions; the Period caption
  // is always set.
  if (!customer.isEmpty())
    report.data.captions.insert(
        {{QStringLiteral("Party"), customer.value(0, u"Costumer_name")},
         {QStringLiteral("Address"), customer.value(0, u"Costumer_address")},
         {QStringLiteral("Phone"), customer.value(0, u"Costumer_Phone")}});
  return report;
}

} // namespace veltra::accounts
