/*
 * Builds two printable item lists, a stock list and a price list, over the same query. Each
 * function assembles columns and bands, then takes its master rows from itemsByCategory with the
 * caller's SQL condition and its heading from the company row. Both group on Main_Catagory_id with
 * the category name as group header, and the query orders by that column first, so each category's
 * items arrive together. A column given width 0 is stretched by widenItemName to the rest of the
 * printable width. The price list scales prices inside the report expressions; nothing is written
 * back.
 */
#include "stock/item_list_reports.h"

#include "reports/document_layout.h"

namespace veltra::stock {

namespace {

using namespace reports;

const QString kCompany = QStringLiteral("company");
const TextStyle kBody{.pointSize = 9};

Expression item(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

// The item rows by category, then by name.
store::QueryResult itemsByCategory(store::Connection& main, const store::SqlCondition& items) {
  // The caller's condition is pasted into WHERE and its parameters bound by name; ordering by
  // Main_Catagory_id first keeps each category's rows together for the grouping both layouts use.
  return main.query(QStringLiteral(R"(SELECT t.* FROM "Stock" t WHERE %1 )"
                                   R"(ORDER BY t."Main_Catagory_id", t."Arabic_Name", )"
                                   R"(t."Sub_Catagory_id")")
                        .arg(items.sql),
                    items.parameters);
}

// Zero-width columns add nothing to the sum, so each one is given the full remainder; in the stock
// list the fixed columns total 134, leaving Item Name the printable width less 134.
void widenItemName(std::vector<Column>& columns, double width) {
  double others = 0;
  for (const Column& column : columns)
    others += column.width;
  for (Column& column : columns)
    if (column.width == 0)
      column.width = width - others;
}

// Printed at the start of each category group, showing that category's name in bold.
Band categoryHeader(double width) {
  return {BandKind::GroupHeader,
          6,
          {text(0, 0.5, width, 5.5, item("Main_Catagory_Name"), {.pointSize = 9, .bold = true})}};
}

} // namespace

Printable stockListReport(store::DataModule& sdata, const store::SqlCondition& items) {
  ReportLayout layout;
  layout.title = latin("Stock Report");
  layout.page = PageSetup::a4Portrait();
  const double width = layout.page.printableWidth();
  // Per-row values, e.g. Qty 4 at Unit_Prince 2.5 gives a cost of 10; the same expressions are
  // summed in the totals band.
  const Expression cost = item("Qty") * item("Unit_Prince");
  const Expression sales = item("Qty") * item("Sales_Price");
  const QString money = latin("##,###,##0.00");
  std::vector<Column> columns = {
      {latin("S/No"), 11, lineNumber()},
      {latin("Item Code"), 17, item("Sub_Catagory_id")},
      {latin("Item Name"), 0, item("Arabic_Name")},
      {latin("Qty"), 16, item("Qty"), latin("0.##"), Qt::AlignRight},
      {latin("P_Price"), 20, item("Unit_Prince"), latin("0.00"), Qt::AlignRight},
      {latin("Sale Price"), 20, item("Sales_Price"), latin("0.00"), Qt::AlignRight},
      {latin("T_Amount"), 25, cost, money, Qt::AlignRight},
      {latin("S_Total"), 25, sales, money, Qt::AlignRight}};
  // Runs after all columns are listed, so Item Name gets exactly the width the others leave.
  widenItemName(columns, width);

  Band title{BandKind::Title, 0, {}};
  // The company heading returns the height it used; the title and print time go below it, and y +
  // 10 leaves room for the 8-high title.
  double y = addCompanyHeading(title.elements, kCompany, width);
  title.elements.push_back(text(0, y, width, 8, layout.title,
                                {.pointSize = 13, .bold = true, .alignment = Qt::AlignHCenter}));
  title.elements.push_back(
      shown(width - 45, y + 1, 45, 6, printDateTime(), Show::DateTime, {.alignment = Qt::AlignRight}));
  title.height = y + 10;
  layout.bands = {title,
                  columnHeaderBand(columns, 6, 9),
                  categoryHeader(width),
                  detailBand(columns, 5.5, 9),
                  columnTotalsBand(BandKind::Summary, columns,
                                   {{}, {}, {}, sum(item("Qty")), {}, {}, sum(cost), sum(sales)},
                                   latin("Total"), 7, 9),
                  pageOfPagesFooter()};
  layout.groupBy = item("Main_Catagory_id");

  Printable report{layout, {}};
  report.data.master = itemsByCategory(sdata.markitingAdo(), items);
  report.data.rows.emplace(kCompany, sdata.companyRow());
  return report;
}

Printable priceListReport(store::DataModule& sdata, const store::SqlCondition& items,
                          const PriceListChoice& choice) {
  ReportLayout layout;
  layout.title = latin("Price List");
  // Letter size in millimetres, 215.9 by 279.4.
  layout.page = {QSizeF(215.9, 279.4)}; // Letter
  const double width = layout.page.printableWidth();
  // A percentage becomes a multiplier: 10 percent up gives 1.1 and down gives 0.9, so a wholesale
  // price of 20 prints as 22 or 18; quantities are not scaled.
  const double factor = 1 + (choice.increase ? choice.percent : -choice.percent) / 100;
  const Expression wholesale = item("wholesaleprice") * factor;
  const Expression retail = item("Sales_Price") * factor;
  std::vector<Column> columns = {{latin("S/No"), 11, lineNumber()},
                                 {latin("Menufacturer"), 32, item("menufacturer_name")},
                                 {latin("Item code"), 17, item("Sub_Catagory_id")},
                                 {latin("Item Name"), 0, item("Arabic_Name")}};
  // Four empty totals for the four text columns, so each figure column's total lands at the same
  // index as its column.
  std::vector<Expression> totals = {{}, {}, {}, {}};
  // Adds a figure column and its total together to keep the two lists parallel; an unselected
  // figure adds neither, so the chosen figures close up to the left.
  const auto addFigure = [&](bool shown, const char* caption, const Expression& value) {
    if (!shown)
      return;
    columns.push_back({latin(caption), 24, value, latin("#.##"), Qt::AlignRight});
    totals.push_back(value);
  };
  addFigure(choice.quantity, "Quantity", item("Qty"));
  addFigure(choice.wholesale, "Wholesale Price", wholesale);
  addFigure(choice.retail, "Retial Price", retail);
  // With all three 24-wide figures shown, the fixed columns take 11 + 32 + 17 + 72 = 132 and Item
  // Name gets the rest.
  widenItemName(columns, width);
  // Empty entries stay empty; the others are summed over the given scope, once per category for
  // the group footer and once over the whole list for the summary.
  const auto sums = [&totals](Scope scope) {
    std::vector<Expression> summed;
    for (const Expression& total : totals)
      summed.push_back(total.isEmpty() ? Expression() : sum(total, scope));
    return summed;
  };

  Band title{BandKind::Title, 0, {picture(0, 0, 24, 20, rowField(kCompany, latin("logo")))}};
  title.elements.push_back(text(25, 0, width - 50, 8, rowField(kCompany, latin("Compnayname")),
                                {.pointSize = 16, .bold = true, .alignment = Qt::AlignHCenter}));
  title.elements.push_back(text(25, 9, width - 50, 7, layout.title,
                                {.pointSize = 13, .bold = true, .alignment = Qt::AlignHCenter}));
  title.elements.push_back(shown(width - 45, 0, 45, 5, printDateTime(), Show::DateTime,
                                 {.alignment = Qt::AlignRight}));
  // 22 covers the 20-high logo and the title text, which ends at 16.
  title.height = 22;
  layout.bands = {title,
                  columnHeaderBand(columns, 6, 9),
                  categoryHeader(width),
                  detailBand(columns, 5.5, 9),
                  columnTotalsBand(BandKind::GroupFooter, columns, sums(Scope::Group),
                                   latin("Total"), 6.5, 9),
                  columnTotalsBand(BandKind::Summary, columns, sums(Scope::Report),
                                   latin("Total"), 7, 9),
                  {BandKind::PageFooter,
                   6,
                   {text(0, 1, 16, 5, "Page #", kBody), text(16, 1, 10, 5, pageNumber(), kBody)}}};
  // Matches the query's first ordering column, so each category header starts a new group.
  layout.groupBy = item("Main_Catagory_id");

  Printable report{layout, {}};
  report.data.master = itemsByCategory(sdata.markitingAdo(), items);
  report.data.rows.emplace(kCompany, sdata.companyRow());
  return report;
}

} // namespace veltra::stock
