/*
 * Builds the customer list reports and the supplier totals list. customerListReport chooses a
 * layout, then reads one row per customer with customerTotals, whose WHERE clause and parameters
 * come from customerCondition. withDayColumns then adds the day counts and the printed due date,
 * and the company row and captions are added last. listLayout is shared by every list and sums
 * each masked column in its Total line. Period lists sum the ledger before and within the period,
 * while the other lists use the stored totals and the latest payment and invoice dates.
 */
#include "accounts/statement_lists.h"

#include "accounts/party_balance.h"
#include "accounts/statement_heading.h"
#include "reports/number_mask.h"
#include "reports/report_blocks.h"

namespace veltra::accounts {

namespace {

using namespace reports;

// When a customer `c` is due to pay: the earliest due date of the customer's posted invoices
// still owing more than half a cent (each invoice's date plus its payment days).
QString customerDueDate() {
  // The subquery refers to the customer alias c, so it works only inside a query that names the
  // customer table c. MIN gives NULL when no invoice qualifies, which leaves the customer's due
  // date empty.
  return QStringLiteral(
      R"((SELECT MIN(i."DueDate") FROM "Sales_Main" i WHERE i."Costumer_Id" = c."Costumer_id" )"
      R"(AND i."Save1" = 1 AND COALESCE(i."outstanding", 0) > .005))");
}

// These are caption keys: listLayout prints caption(kChosen) and caption(kPeriod), and
// customerListReport fills both under the same keys.
const QString kChosen = QStringLiteral("Chosen");
const QString kPeriod = QStringLiteral("Period");

bool byPeriod(CustomerList list) {
  return list == CustomerList::AllPeriod || list == CustomerList::ByAreaPeriod ||
         list == CustomerList::BySalesmanPeriod;
}

// The customers a list shows, as a condition on the customer row `c`.
QString customerCondition(const CustomerListChoice& choice, store::SqlParameters& parameters) {
  // Each list type adds its own conditions. An empty string stands for "no condition here" and is
  // removed before joining.
  const bool dueDate = choice.basis == DateBasis::DueDate;
  const QString area = QStringLiteral(R"(c."areyaid" = :chosen)");
  const QString salesman = QStringLiteral(R"(c."salesmanid" = :chosen)");
  const QString nonZero = QStringLiteral(R"(c."netbalance" <> 0)");
  QStringList conditions;
  switch (choice.list) {
  case CustomerList::All:
    // Without the due-date basis, the All list drops balances within 0.99 of zero: a netbalance of
    // 0.5 is left out and one of 1.25 is kept. With the due-date basis, the due-date range below
    // is the only filter.
    conditions << (dueDate ? QString()
                           : QStringLiteral(R"((c."netbalance" > .99 OR c."netbalance" < -.99))"));
    break;
  case CustomerList::ByArea:
  case CustomerList::RecoveryForm:
    conditions << nonZero << area;
    break;
  case CustomerList::BySalesman:
    // By salesman, the non-zero balance test applies only on the transaction basis; the salesman
    // match applies on both.
    conditions << (dueDate ? QString() : nonZero) << salesman;
    break;
  case CustomerList::AllPeriod:
    conditions << nonZero;
    break;
  case CustomerList::ByAreaPeriod:
    conditions << area;
    break;
  case CustomerList::BySalesmanPeriod:
    conditions << salesman;
    break;
  }
  // The due-date range applies only to lists without a period, so period lists ignore the basis
  // here. For a period of 1 to 31 March, it keeps due dates on or after 1 March and before 1
  // April.
  if (dueDate && !byPeriod(choice.list))
    conditions << QStringLiteral(R"(%1 >= :from AND %1 < :next)").arg(customerDueDate());
  // This drops the empty placeholders so the join never produces an empty term between two ANDs.
  conditions.removeAll(QString());
  const StatementPeriod& period = choice.period;
  // The period and chosen id are bound for every list, whether or not the condition uses them,
  // because the period ledger in customerTotals also reads :from and :next.
  parameters.insert(periodParameters(period));
  parameters.insert(QStringLiteral("chosen"), choice.id);
  // With no condition the result is empty, and the query then ends straight after the ledger join.
  return conditions.isEmpty()
             ? QString()
             : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// Per customer: opening debit and credit, debit and credit, the balance rule over them,
// and the dates the day counts start from. Without a period these are the opening amounts
// and the stored totals; with one, the sums before and within it, read in one grouped pass.
// The ledger is grouped by the customer as an expression: SQLite then reads it in one pass
// and sorts, rather than visiting every row through the customer index (three times slower
// on a large ledger), and joins the groups to the customers through an index of its own.
store::QueryResult customerTotals(store::Connection& main, const CustomerListChoice& choice) {
  store::SqlParameters parameters;
  const QString where = customerCondition(choice, parameters);
  const QString openingCredit = QStringLiteral(R"(COALESCE(c."Start_balance_cr", 0))");
  const QString openingDebit = QStringLiteral(R"(COALESCE(c."Start_balance_dr", 0))");
  QString amounts;
  QString ledger;
  if (byPeriod(choice.list)) {
    amounts =
        QStringLiteral(R"(%1 + COALESCE(l."BeforeDR", 0) AS "OpeningDR", )"
                       R"(%2 + COALESCE(l."BeforeCR", 0) AS "OpeningCR", )"
                       R"(COALESCE(l."PeriodDR", 0) AS "DR", COALESCE(l."PeriodCR", 0) AS "CR")")
            .arg(openingDebit, openingCredit);
    // Only rows before :next are read. Rows before :from add to the opening amounts and the rest
    // are the period's amounts. LastPayment and LastInvoice are NULL so the outer select sees the
    // same columns in both branches, and withDayColumns then leaves their day counts empty.
    ledger = QStringLiteral(
        R"(SELECT CAST("Costumer_id" AS INTEGER) AS "Customer", )"
        R"(SUM(CASE WHEN "Date" < :from THEN "DR" ELSE 0 END) AS "BeforeDR", )"
        R"(SUM(CASE WHEN "Date" < :from THEN "CR" ELSE 0 END) AS "BeforeCR", )"
        R"(SUM(CASE WHEN "Date" >= :from THEN "DR" ELSE 0 END) AS "PeriodDR", )"
        R"(SUM(CASE WHEN "Date" >= :from THEN "CR" ELSE 0 END) AS "PeriodCR", )"
        R"(NULL AS "LastPayment", NULL AS "LastInvoice" )"
        R"(FROM "Sales_Transection" WHERE "Date" < :next GROUP BY CAST("Costumer_id" AS INTEGER))");
  } else {
    amounts =
        QStringLiteral(R"(%1 AS "OpeningDR", %2 AS "OpeningCR", COALESCE(c."dr", 0) AS "DR", )"
                       R"(COALESCE(c."cr", 0) AS "CR")")
            .arg(openingDebit, openingCredit);
    // LastPayment is the latest date of a row with a debit above 0, and LastInvoice the latest
    // date of an 'SI' row.
    ledger = QStringLiteral(R"(SELECT CAST("Costumer_id" AS INTEGER) AS "Customer", )"
                            R"(MAX(CASE WHEN "DR" > 0 THEN "Date" END) AS "LastPayment", )"
                            R"(MAX(CASE WHEN "TranType" = 'SI' THEN "Date" END) AS "LastInvoice" )"
                            R"(FROM "Sales_Transection" GROUP BY CAST("Costumer_id" AS INTEGER))");
  }
  // Balance is computed over the inner select's columns. For example, OpeningCR 100, CR 50,
  // OpeningDR 20 and DR 200 give 150 - 220 = -70. The condition from customerCondition starts with
  // " WHERE" and is placed directly after the ledger join.
  return main.query(
      QStringLiteral(
          R"(SELECT t.*, ("OpeningCR" + "CR") - ("OpeningDR" + "DR") AS "Balance" FROM ()"
          R"(SELECT c."Costumer_id" AS "Id", c."Costumer_name" AS "Name", %1, )"
          R"(c."netbalance" AS "Netbalance", c."Costumer_Phone" AS "Mobile", )"
          R"(c."Costumer_address" AS "Address", a."Areaname" AS "Area", s."name" AS "Salesman", )"
          R"(%4 AS "DueDate", l."LastPayment", l."LastInvoice" )"
          R"(FROM "Costumers" c LEFT JOIN "Areafile" a ON a."ID" = c."areyaid" )"
          R"(LEFT JOIN "Salesmane" s ON s."Salesmane_id" = c."salesmanid" )"
          R"(LEFT JOIN (%2) l ON l."Customer" = c."Costumer_id"%3) t ORDER BY "Id")")
          .arg(amounts, ledger, where, customerDueDate()),
      parameters);
}

// The rows with three more columns: the days from the latest payment and from the latest
// sales invoice to `today`, empty where there is none, and the due date as printed.
store::QueryResult withDayColumns(const store::QueryResult& rows, const QDate& today) {
  QStringList columns = rows.columns();
  columns << QStringLiteral("PaymentDays") << QStringLiteral("InvoiceDays")
          << QStringLiteral("DueDay");
  // The column positions are looked up once, outside the row loop.
  const qsizetype payment = rows.columnIndex(u"LastPayment");
  const qsizetype invoice = rows.columnIndex(u"LastInvoice");
  const qsizetype due = rows.columnIndex(u"DueDate");
  // daysTo is positive when the date lies before `today`: a payment on 1 March with today on 11
  // March gives 10.
  const auto daysSince = [&](const QVariant& value) -> QVariant {
    const QDate day = dateOf(value);
    return day.isValid() ? QVariant(day.daysTo(today)) : QVariant();
  };
  std::vector<QVariantList> counted;
  counted.reserve(size_t(rows.rowCount()));
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    QVariantList values = rows.row(row);
    const QDate dueDay = dateOf(rows.value(row, due));
    // The values are appended in the same order as the three names added to `columns`, so each one
    // lines up with its heading.
    values << daysSince(rows.value(row, payment)) << daysSince(rows.value(row, invoice))
           << (dueDay.isValid() ? printedDate(dueDay) : QString());
    counted.push_back(std::move(values));
  }
  return {columns, std::move(counted)};
}

// A landscape list under the company heading: a caption line, the columns, and a "Total"
// line summing the columns that have a mask.
ReportLayout listLayout(const QString& title, std::vector<Column> columns, bool landscape,
                        bool withPeriod) {
  ReportLayout layout;
  layout.title = title;
  layout.page = landscape ? PageSetup::a4Landscape() : PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  const TextStyle body{.pointSize = 8};
  Band heading{BandKind::Title, 0, {}};
  // The captions sit one unit below the company heading, at 29 + 1 = 30: the chosen caption on the
  // left half and the period caption on the right half.
  double y = addCompanyHeading(heading.elements, width, title) + 1;
  heading.elements.push_back(
      text(0, y, width / 2, 5, caption(kChosen), {.pointSize = 9, .bold = true}));
  if (withPeriod)
    heading.elements.push_back(text(width / 2, y, width / 2, 5, caption(kPeriod),
                                    {.pointSize = 9, .alignment = Qt::AlignRight}));
  heading.height = y + 7;

  // Callers create the name column with width 0. In totalsColumns the other columns sum to 12 + 4
  // × 23 + 24 = 128, so on a page 190 wide the name gets 62.
  stretchToWidth(columns, 1, width); // the name takes what is left
  Band summary{BandKind::Summary,
               7,
               {line(0, 0.5, width), text(0, 1, 30, 5, "Total", {.pointSize = 8, .bold = true})}};
  double x = 0;
  // x walks the columns from left to right, so each total sits under its own column; only columns
  // with a mask get a sum.
  for (const Column& column : columns) {
    if (!column.mask.isEmpty())
      summary.elements.push_back(
          masked(x, 1, column.width, 5, sum(column.value), column.mask,
                 {.pointSize = 8, .bold = true, .alignment = Qt::AlignRight}));
    x += column.width;
  }
  // Long headings ("Payment Before Days") wrap onto a second line.
  Band titles = columnHeaderBand(columns, 8, 8);
  for (ReportElement& element : titles.elements)
    element.style.wordWrap = true;
  // The bands run in this order: title, column headings, detail rows, the Total summary, then the
  // page footer.
  layout.bands = {
      std::move(heading),
      std::move(titles),
      detailBand(columns, 5, 8),
      std::move(summary),
      {BandKind::PageFooter,
       5,
       {text(width - 30, 0, 12, 5, "Page", body), text(width - 18, 0, 18, 5, pageNumber(), body)}}};
  return layout;
}

std::vector<Column> totalsColumns(const QString& mask) {
  return {textColumn("Id", "Id", 12),
          textColumn("Name", "Name", 0),
          amountColumn("Opening Debit", "OpeningDR", 23, mask),
          amountColumn("Opening Credit", "OpeningCR", 23, mask),
          amountColumn("Debit", "DR", 23, mask),
          amountColumn("Credit", "CR", 23, mask),
          amountColumn("Balance", "Balance", 24, mask)};
}

QString chosenCaption(const CustomerListChoice& choice) {
  switch (choice.list) {
  case CustomerList::ByArea:
  case CustomerList::ByAreaPeriod:
  case CustomerList::RecoveryForm:
    return QStringLiteral("Area: ") + choice.chosenName;
  case CustomerList::BySalesman:
  case CustomerList::BySalesmanPeriod:
    return QStringLiteral("Salesman: ") + choice.chosenName;
  case CustomerList::All:
  case CustomerList::AllPeriod:
    break;
  }
  return QStringLiteral("All Customers");
}

ReportLayout recoveryFormLayout() {
  return listLayout(QStringLiteral("Customer Recovery Form"),
                    {textColumn("Id", "Id", 12),
                     textColumn("Name", "Name", 0),
                     amountColumn("Balance", "Netbalance", 24, kMoneyMask),
                     textColumn("Mobile #", "Mobile", 28),
                     textColumn("Address", "Address", 50),
                     {QStringLiteral("Payment"), 30, Expression(QString()), {}, Qt::AlignLeft}},
                    false, false);
}

ReportLayout customerTotalsLayout(const CustomerListChoice& choice) {
  const bool period = byPeriod(choice.list);
  std::vector<Column> columns = totalsColumns(kMoneyMask);
  columns.push_back(textColumn("Mobile #", "Mobile", 22));
  columns.push_back(textColumn("Area", "Area", 18));
  columns.push_back(textColumn("Salesman", "Salesman", 18));
  // Day columns appear only without a period, because the period ledger gives no latest dates. The
  // date basis picks between days since payment and the printed due date.
  if (!period) {
    columns.push_back(choice.basis == DateBasis::Transaction
                          ? textColumn("Payment Before Days", "PaymentDays", 18)
                          : textColumn("Due Date", "DueDay", 18));
    columns.push_back(textColumn("Invoice Days", "InvoiceDays", 16));
  }
  // Customer totals print landscape, and the period caption is placed only for period lists.
  return listLayout(QStringLiteral("Customer Transaction Total"), columns, true, period);
}

} // namespace

StatementReport customerListReport(store::DataModule& sdata, const CustomerListChoice& choice,
                                   const QDate& today) {
  const bool recovery = choice.list == CustomerList::RecoveryForm;
  // The recovery form's layout ignores the date basis, but customerTotals still applies it to the
  // rows.
  StatementReport report{recovery ? recoveryFormLayout() : customerTotalsLayout(choice), {}};
  report.data.master = withDayColumns(customerTotals(sdata.markitingAdo(), choice), today);
  addCompanyRow(sdata, report.data);
  // The period caption is filled for every list, but only layouts built with a period place it.
  report.data.captions = {
      {kChosen, chosenCaption(choice)},
      {kPeriod, QStringLiteral("From %1 To %2")
                    .arg(printedDate(choice.period.from), printedDate(choice.period.to))}};
  return report;
}

StatementReport supplierTotalsReport(store::DataModule& sdata) {
  StatementReport report{listLayout(QStringLiteral("Suppliers Transaction Total"),
                                    totalsColumns(kMoneyMask), false, false),
                         {}};
  // Suppliers use their stored totals, with the balance rule given no alias, and the same filter
  // that drops balances within 0.99 of zero.
  report.data.master = sdata.markitingAdo().query(
      QStringLiteral(
          R"(SELECT "Suplier_id" AS "Id", "Suplier_name" AS "Name", )"
          R"(COALESCE("Start_balance_dr", 0) AS "OpeningDR", )"
          R"(COALESCE("Start_balance_cr", 0) AS "OpeningCR", )"
          R"(COALESCE("dr", 0) AS "DR", COALESCE("cr", 0) AS "CR", %1 AS "Balance" FROM "Supliers" )"
          R"(WHERE "netbalance" > .99 OR "netbalance" < -.99 ORDER BY "Suplier_id")")
          .arg(store::partyBalanceSql(QString(), QStringLiteral(R"(COALESCE("cr", 0))"),
                                      QStringLiteral(R"(COALESCE("dr", 0))"))));
  addCompanyRow(sdata, report.data);
  report.data.captions = {{kChosen, QStringLiteral("All Suppliers")}};
  return report;
}

} // namespace veltra::accounts
