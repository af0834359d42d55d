/*
 * Builds the printable customer balance list. `balanceLayout` lays out the title, column headings,
 * detail, total and page footer, with widths that depend on A5 or A4. `customerBalanceReport`
 * rebuilds the customer totals and queries the customers of the choice. It then attaches the
 * company row and the heading captions, which the layout looks up by the keys below.
 */
#include "accounts/customer_balance_report.h"

#include "accounts/party_totals.h"
#include "reports/number_mask.h"
#include "reports/report_blocks.h"

namespace veltra::accounts {

namespace {

using namespace reports;

// These keys link the layout's `rowField` and `caption` lookups to the entries that
// `customerBalanceReport` puts in the report data. Both sides must use the same text.
const QString kCompany = QStringLiteral("company");
const QString kArea = QStringLiteral("Area");
const QString kSalesman = QStringLiteral("Salesman");

ReportLayout balanceLayout(bool a5) {
  ReportLayout layout;
  layout.title = QStringLiteral("Customers Balances");
  layout.page = a5 ? PageSetup::a5Portrait() : PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  const TextStyle body{.pointSize = 9};
  const TextStyle centred{.pointSize = 9, .alignment = Qt::AlignHCenter};
  // The name column's width of 0 is only a placeholder; it is replaced once the other widths are
  // known.
  const std::vector<Column> columns = {{QStringLiteral("Customer Name"),
                                        0,
                                        field(QStringLiteral("Costumer_name")),
                                        {},
                                        Qt::AlignLeft},
                                       {QStringLiteral("WhatsApp No"),
                                        a5 ? 24.0 : 32.0,
                                        field(QStringLiteral("WhatsAppNo")),
                                        {},
                                        Qt::AlignLeft},
                                       {QStringLiteral("Address"),
                                        a5 ? 30.0 : 55.0,
                                        field(QStringLiteral("Costumer_address")),
                                        {},
                                        Qt::AlignLeft},
                                       {QStringLiteral("Balance"), 26,
                                        field(QStringLiteral("netbalance")), kMoneyMask,
                                        Qt::AlignRight}};
  std::vector<Column> sized = columns;
  // The name column takes the width the others leave. On A5 that is the printable width minus 24,
  // 30 and 26, that is minus 80; on A4 it is minus 32, 55 and 26, that is minus 113.
  sized[0].width = width - sized[1].width - sized[2].width - sized[3].width;
  // The 30-high title band puts the logo at the left, the company name, the title and the area and
  // salesman captions centred between 25 and width - 25, and the print date and time at the right.
  layout.bands = {
      {BandKind::Title,
       30,
       {picture(0, 0, 24, 20, rowField(kCompany, QStringLiteral("logo"))),
        text(25, 0, width - 50, 8, rowField(kCompany, QStringLiteral("Compnayname")),
             {.pointSize = 15, .bold = true, .alignment = Qt::AlignHCenter}),
        text(25, 9, width - 50, 7, "Customers Balances",
             {.pointSize = 12, .bold = true, .alignment = Qt::AlignHCenter}),
        text(25, 16, width - 50, 5, caption(kArea), centred),
        text(25, 21, width - 50, 5, caption(kSalesman), centred),
        shown(width - 45, 0, 45, 5, printDate(), Show::Date,
              {.pointSize = 8, .alignment = Qt::AlignRight}),
        shown(width - 45, 5, 45, 5, printTime(), Show::Time,
              {.pointSize = 8, .alignment = Qt::AlignRight})}},
      columnHeaderBand(sized, 6, 9),
      detailBand(sized, 5, 9),
      {BandKind::Summary,
       7,
       {line(0, 0.5, width), text(0, 1, 30, 6, "Total", {.pointSize = 9, .bold = true}),
        masked(width - 40, 1, 40, 6, sum(field(QStringLiteral("netbalance"))), kMoneyMask,
               {.pointSize = 9, .bold = true, .alignment = Qt::AlignRight})}},
      {BandKind::PageFooter,
       6,
       {text(0, 1, 10, 5, "Page", body), text(10, 1, 8, 5, pageNumber(), body)}},
  };
  layout.previewZoom = PreviewZoom::PageWidth;
  return layout;
}

} // namespace

CustomerBalanceReport customerBalanceReport(store::DataModule& sdata,
                                            const BalanceListChoice& choice, bool a5,
                                            const QString& areaCaption,
                                            const QString& salesmanCaption) {
  store::recomputeCustomerTotals(sdata);
  QString condition;
  store::SqlParameters parameters;
  // With `All` there is no WHERE, so every customer prints. For an area or a salesman, `choice.id`
  // is bound as :id rather than written into the text.
  if (choice.by != BalanceListChoice::By::All) {
    condition = choice.by == BalanceListChoice::By::Area
                    ? QStringLiteral(R"(WHERE "areyaid" = :id)")
                    : QStringLiteral(R"(WHERE "salesmanid" = :id)");
    parameters.insert(QStringLiteral("id"), choice.id);
  }
  CustomerBalanceReport report{balanceLayout(a5), {}};
  // The customers print in `Costumer_id` order, from the totals that were just rebuilt.
  report.data.master = sdata.markitingAdo().query(
      QStringLiteral(R"(SELECT "Costumer_name", "WhatsAppNo", "Costumer_address", "netbalance" )"
                     R"(FROM "Costumers" %1 ORDER BY "Costumer_id")")
          .arg(condition),
      parameters);
  // The company row is read through the company connection and supplies the logo and the name for
  // the title band.
  report.data.rows.emplace(kCompany,
                           sdata.companyAdo().query(QStringLiteral(R"(SELECT * FROM "Company")")));
  report.data.captions = {{kArea, areaCaption}, {kSalesman, salesmanCaption}};
  return report;
}

} // namespace veltra::accounts
