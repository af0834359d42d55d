/*
 * Builds the customer and supplier statement reports from a layout shaped by StatementShape, the
 * ledger rows from statementRows, the company row, and captions that the layout reads by name. The
 * running balance column adds the "Opening" caption to a running sum of credit minus debit, so
 * that caption holds the number openingBalance gives for the period's first day. partyRow throws a
 * store::Error for an unknown party before anything else is read. A customer linked to a supplier
 * gets two extra summary lines, whose captions come from linkedSupplierBalance.
 */
#include "accounts/statement_report.h"

#include "accounts/statement_heading.h"
#include "reports/number_mask.h"
#include "reports/report_blocks.h"
#include "store/errors.h"

namespace veltra::accounts {

namespace {

using namespace reports;

const QString kOpening = QStringLiteral("Opening");

// What differs between the customer's and the supplier's statement.
struct StatementShape {
  QString title;
  QString creditCaption;
  bool a5 = false;
  bool supplierPeriod = false; // "From"/"To" and the currency caption instead of "From - To"
  bool linkedSupplier = false;
};

Expression credit() { return field(QStringLiteral("CR")); }
Expression debit() { return field(QStringLiteral("DR")); }
// Each detail row shows the running sum of CR - DR plus the opening balance. With an opening of
// 100, a row with CR 50 shows 150 and a following row with DR 30 shows 120. In the summary, the
// same expression gives the closing balance.
Expression runningBalance() { return sum(credit() - debit()) + caption(kOpening); }

ReportLayout statementLayout(const StatementShape& shape) {
  ReportLayout layout;
  layout.title = shape.title;
  layout.page = shape.a5 ? PageSetup::a5Portrait() : PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  // A5 pages use smaller text and shorter rows.
  const double point = shape.a5 ? 7.5 : 9;
  const TextStyle body{.pointSize = point};
  const TextStyle bold{.pointSize = point, .bold = true};
  const TextStyle right{.pointSize = point, .alignment = Qt::AlignRight};
  const TextStyle boldRight{.pointSize = point, .bold = true, .alignment = Qt::AlignRight};

  Band title{BandKind::Title, 0, {}};
  double y = addCompanyHeading(title.elements, width, shape.title) + 1;
  const double half = width / 2;
  const double row = shape.a5 ? 4.5 : 5;
  // The party name goes on the left. Customers then get mobile, address and period lines, while
  // suppliers get From and To boxes and the currency line.
  addCaptioned(title.elements, 0, y, 22, half - 22, row,
               shape.supplierPeriod ? QStringLiteral("Supplier") : QStringLiteral("Customer"),
               text(0, 0, 0, 0, caption(QStringLiteral("Party")), bold));
  if (!shape.supplierPeriod) {
    addCaptioned(title.elements, half, y, 20, half - 20, row, QStringLiteral("Mobile #"),
                 text(0, 0, 0, 0, caption(QStringLiteral("Phone")), body));
    y += row;
    title.elements.push_back(
        text(22, y, width - 22, row, caption(QStringLiteral("Address")), body));
    y += row;
    title.elements.push_back(text(0, y, half, row, caption(QStringLiteral("Period")), body));
  } else {
    y += row;
    addCaptioned(title.elements, 0, y, 12, 28, row, QStringLiteral("From"),
                 text(0, 0, 0, 0, caption(QStringLiteral("From")), body));
    addCaptioned(title.elements, 42, y, 8, 28, row, QStringLiteral("To"),
                 text(0, 0, 0, 0, caption(QStringLiteral("To")), body));
    y += row;
    title.elements.push_back(text(0, y, half, row, caption(QStringLiteral("Currency")), bold));
  }
  // The right end of the last heading line shows the opening balance through the money mask.
  addCaptioned(title.elements, half, y, 20, half - 20, row, QStringLiteral("Balance"),
               masked(0, 0, 0, 0, caption(kOpening), kMoneyMask, boldRight));
  title.height = y + row + 2;

  const double date = shape.a5 ? 19 : 23;
  const double reference = shape.a5 ? 12 : 16;
  const double amount = shape.a5 ? 20 : 25;
  const double balance = shape.a5 ? 22 : 27;
  // The description takes what the fixed columns leave. On A4 these are 23 + 16 + 2 × 25 + 27 =
  // 116, so a width of 190 leaves 74.
  const double description = width - date - reference - 2 * amount - balance;
  std::vector<Column> columns = {
      {QStringLiteral("Date"), date, field(QStringLiteral("Date")), {}, Qt::AlignLeft},
      {QStringLiteral("Description"),
       description,
       field(QStringLiteral("Description")),
       {},
       Qt::AlignLeft},
      {QStringLiteral("Ref No"), reference, field(QStringLiteral("Refno")), {}, Qt::AlignLeft},
      {QStringLiteral("Debit"), amount, debit(), kMoneyMask, Qt::AlignRight},
      {shape.creditCaption, amount, credit(), kMoneyMask, Qt::AlignRight},
      {QStringLiteral("Balance"), balance, runningBalance(), kMoneyMask, Qt::AlignRight},
  };
  Band detail = detailBand(columns, row, point);
  // The first element is the Date column's, so dates are printed as dates.
  detail.elements.front().show = Show::Date;

  Band summary{BandKind::Summary, 0, {line(0, 0.5, width)}};
  // This is the x where the Debit column starts, so the summary totals line up under their
  // columns.
  const double amountsX = date + description + reference;
  summary.elements.push_back(text(date, 1, description, row, "Total", bold));
  summary.elements.push_back(masked(amountsX, 1, amount, row, sum(debit()), kMoneyMask, boldRight));
  summary.elements.push_back(
      masked(amountsX + amount, 1, amount, row, sum(credit()), kMoneyMask, boldRight));
  summary.elements.push_back(
      masked(amountsX + 2 * amount, 1, balance, row, runningBalance(), kMoneyMask, boldRight));
  double bottom = 1 + row;
  // Each linked line adds a gap of 1 and then one row. With an A4 row of 5, bottom goes 6, then a
  // line at 7 ending at 12, then a line at 13 ending at 18, giving a height of 19.
  if (shape.linkedSupplier) {
    for (const char* name : {"Supplier Account Balance", "Net Balance"}) {
      bottom += 1;
      summary.elements.push_back(text(date, bottom, description, row, name, bold));
      // The caption keys are the printed labels themselves, so customerStatementReport must set
      // its captions under exactly these strings.
      summary.elements.push_back(text(amountsX, bottom, 2 * amount + balance, row,
                                      caption(QString::fromLatin1(name)), boldRight));
      bottom += row;
    }
  }
  summary.height = bottom + 1;

  layout.bands = {
      std::move(title),
      columnHeaderBand(columns, row + 1, point),
      std::move(detail),
      std::move(summary),
      {BandKind::PageFooter,
       5,
       {text(width - 30, 0, 12, 5, "Page", body), text(width - 18, 0, 6, 5, pageNumber(), right),
        text(width - 12, 0, 3, 5, "/", body), text(width - 9, 0, 9, 5, pageCount(), body)}},
  };
  return layout;
}

// The party's row of its master table; a party that no longer exists is an error the user
// can act on.
store::QueryResult partyRow(store::Connection& main, PartyKind kind, int partyId,
                            const QString& columns) {
  // `columns` is inserted as it stands, so callers pass column names that are already quoted.
  store::QueryResult row = main.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :party")
                                          .arg(columns, store::SqlDialect::quote(partyTable(kind)),
                                               store::SqlDialect::quote(partyKey(kind))),
                                      {{QStringLiteral("party"), partyId}});
  if (row.isEmpty())
    throw store::Error(QStringLiteral("There is no account %1.").arg(partyId));
  return row;
}

} // namespace

QString groupedAmount(double amount) {
  // This is used for the linked-supplier captions, which are printed as plain text rather than
  // through a masked element.
  return formatNumeric(QStringLiteral("###,###,###,##0.00"), amount);
}

LinkedSupplierBalance linkedSupplierBalance(store::Connection& main, int customerId, int supplierId,
                                            const QDate& to) {
  // The opening balance of the day after `to` takes in every ledger row up to and including `to`.
  const QDate after = to.addDays(1);
  LinkedSupplierBalance balance;
  // Both balances have their sign reversed, and net is supplier minus customer. For example,
  // readings of -500 for the supplier and 200 for the customer give a supplier figure of 500 and a
  // net of 500 - (-200) = 700.
  balance.supplier = -openingBalance(main, PartyKind::Supplier, supplierId, after);
  const double customer = -openingBalance(main, PartyKind::Customer, customerId, after);
  balance.net = balance.supplier - customer;
  return balance;
}

StatementReport customerStatementReport(store::DataModule& sdata, int customerId,
                                        const StatementPeriod& period, bool a5) {
  store::Connection& main = sdata.markitingAdo();
  const store::QueryResult customer =
      partyRow(main, PartyKind::Customer, customerId,
               QStringLiteral(R"("Costumer_name", "Costumer_address", "Costumer_Phone", )"
                              R"("SupplierID")"));
  const int supplier = customer.value(0, u"SupplierID").toInt();
  // A5 statements never show the linked lines. A SupplierID of 0 or less means there is no linked
  // supplier.
  const bool linked = !a5 && supplier > 0;
  StatementReport report{statementLayout({QStringLiteral("Customer Transaction"),
                                          QStringLiteral("Credit"), a5, false, linked}),
                         {}};
  report.data.master = statementRows(main, PartyKind::Customer, customerId, period);
  addCompanyRow(sdata, report.data);
  report.data.captions = {
      {QStringLiteral("Party"), customer.value(0, u"Costumer_name")},
      {QStringLiteral("Address"), customer.value(0, u"Costumer_address")},
      {QStringLiteral("Phone"), customer.value(0, u"Costumer_Phone")},
      {QStringLiteral("Period"),
       printedDate(period.from) + QStringLiteral(" - ") + printedDate(period.to)},
      {kOpening, openingBalance(main, PartyKind::Customer, customerId, period.from)},
  };
  if (linked) {
    const LinkedSupplierBalance balance =
        linkedSupplierBalance(main, customerId, supplier, period.to);
    report.data.captions[QStringLiteral("Supplier Account Balance")] =
        groupedAmount(balance.supplier);
    report.data.captions[QStringLiteral("Net Balance")] = groupedAmount(balance.net);
  }
  return report;
}

StatementReport supplierStatementReport(store::DataModule& sdata, int supplierId,
                                        const StatementPeriod& period, StatementCurrency currency) {
  store::Connection& main = sdata.markitingAdo();
  const store::QueryResult supplier =
      partyRow(main, PartyKind::Supplier, supplierId, QStringLiteral(R"("Suplier_name")"));
  StatementReport report{statementLayout({QStringLiteral("Supplier Transaction"),
                                          QStringLiteral("Crited"), false, true, false}),
                         {}};
  report.data.master = statementRows(main, PartyKind::Supplier, supplierId, period, currency);
  addCompanyRow(sdata, report.data);
  report.data.captions = {
      {QStringLiteral("Party"), supplier.value(0, u"Suplier_name")},
      {QStringLiteral("From"), printedDate(period.from)},
      {QStringLiteral("To"), printedDate(period.to)},
      {QStringLiteral("Currency"), currency == StatementCurrency::Local
                                       ? QStringLiteral("Local Currency")
                                       : QStringLiteral("Forgen Currency")},
      {kOpening, openingBalance(main, PartyKind::Supplier, supplierId, period.from, currency)},
  };
  return report;
}

} // namespace veltra::accounts
