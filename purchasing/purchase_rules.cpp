/*
 * Keeps purchase headers and lines consistent by hooking rules onto the shared purchase record
 * sets. A new header gets today's date and an unposted flag, and each header save derives its tax,
 * net and settlement amounts. A change to a line's quantity or price recomputes its total. Before
 * a line is saved, completeLine copies header fields into it and fills its unit, cost, prices,
 * discount and currency amounts. After a line is saved, totalLines re-sums every saved line of the
 * invoice into the current header row and saves that row. PurchaseSettings::read is called on each
 * header save to supply the tax rate.
 */
#include "purchasing/purchase_rules.h"

#include "accounts/settlement.h"
#include "purchasing/purchase_record_sets.h"
#include "store/posted_documents.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::RecordSet;

// Header pre-save rule; running it twice gives the same result. The cash supplier is paid
// the whole net amount.
void applyHeaderTotals(RecordSet& header, double taxRate) {
  // Net is first set to the total less the discount, so the tax is taken on the discounted amount
  // before being added back: a total of 1000, a discount of 100 and a rate of 5 give a net of 900,
  // a tax of 45 and a final net of 945.
  header.setValue(QStringLiteral("Net_Amount"),
                  header.number(u"Total_Amount") - header.number(u"discount"));
  header.setValue(QStringLiteral("tax"), header.number(u"Net_Amount") / 100 * taxRate);
  header.setValue(QStringLiteral("Net_Amount"),
                  header.number(u"Net_Amount") + header.number(u"tax"));
  // The settlement's two amounts replace paid and outstanding, so they always come from the net
  // computed just above.
  const accounts::Settlement settlement = accounts::settle(
      header.integer(u"Supler_id"), header.number(u"Net_Amount"), header.number(u"paid"));
  header.setValue(QStringLiteral("paid"), settlement.settled);
  header.setValue(QStringLiteral("outstanding"), settlement.remaining);
}

// A price marked up from the cost by a category's percentage.
double markedUp(double cost, double percent) { return cost / 100 * percent + cost; }

// Line pre-save rule.
void completeLine(shell::Session& session, RecordSet& line) {
  // Header fields are read from the header set's current row, so the line being saved must belong
  // to the invoice that is current there.
  store::Connection& main = session.sdata().markitingAdo();
  RecordSet& header = purchaseHeaders(session.sdata());
  // The total is set here as well as by the field-change rules, so a line saved without a change
  // to Qty or Unit_Prince still carries Qty × Unit_Prince; 4 × 12.5 gives 50.
  line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
  line.setValue(QStringLiteral("date"), header.value(u"Date"));
  line.setValue(QStringLiteral("Suplier_Name"), header.value(u"Suplier_Name"));
  line.setValue(QStringLiteral("Suplier_ID"), header.value(u"Supler_id"));
  line.setValue(QStringLiteral("User_ID"), session.userId());
  line.setValue(QStringLiteral("User_Name"), session.userName());
  // The unit comes from the first Stock row of the line's sub-category, in Lineno order; when no
  // row matches, units_id keeps its value.
  const store::QueryResult item = main.query(
      QStringLiteral(
          R"(SELECT "Unit_Id" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), line.value(u"Sub_Catagory_id")}});
  if (!item.isEmpty())
    line.setValue(QStringLiteral("units_id"), item.value(0, 0));
  // A zero cost price falls back to the unit price, which the markups below then build on.
  if (line.number(u"costprice") == 0)
    line.setValue(QStringLiteral("costprice"), line.number(u"Unit_Prince"));

  // The category is read only when a price is still zero. Each price is filled only if it is zero
  // and its category percentage is not, so a typed price is kept and a missing category leaves
  // both prices as they are.
  if (line.number(u"sale_price") == 0 || line.number(u"wholesaleprice") == 0) {
    const store::QueryResult category =
        main.query(QStringLiteral(R"(SELECT "saleprice", "wholsaleprice" FROM "Main_Catagory" )"
                                  R"(WHERE "Main_Catagory_Id" = :category)"),
                   {{QStringLiteral("category"), line.value(u"Main_Catagory_id")}});
    const double retail = category.isEmpty() ? 0 : store::asNumber(category.value(0, 0));
    const double wholesale = category.isEmpty() ? 0 : store::asNumber(category.value(0, 1));
    if (line.number(u"sale_price") == 0 && retail != 0)
      line.setValue(QStringLiteral("sale_price"), markedUp(line.number(u"costprice"), retail));
    if (line.number(u"wholesaleprice") == 0 && wholesale != 0)
      line.setValue(QStringLiteral("wholesaleprice"),
                    markedUp(line.number(u"costprice"), wholesale));
  }

  // When the supplier's discouttype is true, the discount is Qty × disc%, so 10 × 2 gives 20;
  // otherwise discountamount keeps whatever the line already holds.
  const QVariant perUnitDiscount = main.scalar(
      QStringLiteral(R"(SELECT "discouttype" FROM "Supliers" WHERE "Suplier_id" = :supplier)"),
      {{QStringLiteral("supplier"), header.value(u"Supler_id")}});
  if (perUnitDiscount.toBool())
    line.setValue(QStringLiteral("discountamount"), line.number(u"Qty") * line.number(u"disc%"));

  // The price in the invoice's currency follows the foreign price. It is assigned only when
  // it differs: assigning the price resets the cost price, and saving a line again (as
  // finishing the invoice does) must keep the other costs it spread into that cost.
  if (line.number(u"FPrice") != 0) {
    // A foreign price of 3 at a rate of 280 gives a price of 840.
    const double price = line.number(u"FPrice") * header.number(u"CurrencyRat");
    if (price != line.number(u"Unit_Prince"))
      line.setValue(QStringLiteral("Unit_Prince"), price);
  }
  // A zero FPrice gives an FAmount of zero.
  line.setValue(QStringLiteral("FAmount"), line.number(u"Qty") * line.number(u"FPrice"));
  line.setValue(QStringLiteral("Net_Amount"),
                line.number(u"T_Prince") - line.number(u"discountamount"));
}

// Line post-save rule: the header's amounts from the totals of all its lines.
void totalLines(store::Connection& main, RecordSet& header, const QVariant& invoice) {
  // Only lines already in the database are summed, so this runs after a line save, once that line
  // is stored.
  const store::QueryResult sums =
      main.query(QStringLiteral(R"(SELECT SUM("T_Prince"), SUM("discountamount"), SUM("FAmount") )"
                                R"(FROM "Purchase_Detial" WHERE "Purchase_Main_ID" = :invoice)"),
                 {{QStringLiteral("invoice"), invoice}});
  header.edit();
  header.setValue(QStringLiteral("Total_Amount"), store::asNumber(sums.value(0, 0)));
  header.setValue(QStringLiteral("discount"), store::asNumber(sums.value(0, 1)));
  // Here the net is the total less the discount, and outstanding is that net less paid: a total of
  // 500, a discount of 50 and 100 paid leave 350 outstanding.
  header.setValue(QStringLiteral("Net_Amount"),
                  header.number(u"Total_Amount") - header.number(u"discount"));
  header.setValue(QStringLiteral("outstanding"),
                  header.number(u"Net_Amount") - header.number(u"paid"));
  header.setValue(QStringLiteral("FAmount"), store::asNumber(sums.value(0, 2)));
  header.save();
}

} // namespace

// An empty company row gives the defaults: no average cost, a tax rate of 0 and station 0.
PurchaseSettings PurchaseSettings::read(store::DataModule& sdata) {
  const store::QueryResult& company = sdata.companyRow();
  PurchaseSettings settings;
  if (company.isEmpty())
    return settings;
  settings.averageCost = company.value(0, u"purchaseprice").toBool();
  settings.taxRate = store::asNumber(company.value(0, u"salestax"));
  settings.stationId = company.value(0, u"POSID").toInt();
  return settings;
}

// The invoice is taken from the header set's current row.
void totalPurchaseLines(store::DataModule& sdata) {
  RecordSet& header = purchaseHeaders(sdata);
  totalLines(sdata.markitingAdo(), header, header.value(u"Purchase_Main_Id"));
}

// The rules capture the session and its data module by reference, so both must outlive the record
// sets the rules are registered on.
void installPurchaseRules(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& headers = purchaseHeaders(sdata);
  // A posted document refuses every change; its lines are held by the database itself.
  headers.writeOnlyWhile(QStringLiteral(R"("Save1" = 0)"), store::postedHeaderRefused);
  // Setting Save1 to 0 makes a new header meet the unposted condition under which the set accepts
  // writes.
  headers.onAfterInsert([](RecordSet& header) {
    header.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
    header.setValue(QStringLiteral("Save1"), 0);
  });
  // The tax rate is read again on every save, so a changed company rate applies to the next save.
  headers.onBeforeSave([&sdata](RecordSet& header) {
    applyHeaderTotals(header, PurchaseSettings::read(sdata).taxRate);
  });
  // The lambda and the SQL expression must agree; COALESCE treats a null as 0, so a total of 1000
  // with nothing paid gives 1000.
  headers.addCalculatedField(
      QStringLiteral("netmaount2"), store::ColumnType::Real,
      [](const store::RowReader& row) { return row.number(u"Total_Amount") - row.number(u"paid"); },
      QStringLiteral(R"((COALESCE(t."Total_Amount", 0) - COALESCE(t."paid", 0)))"));
  // The current invoice's outstanding amount is added to Pbalance, with nulls treated as 0 in SQL.
  headers.addCalculatedField(
      QStringLiteral("TotalBalance"), store::ColumnType::Real,
      [](const store::RowReader& row) {
        return row.number(u"outstanding") + row.number(u"Pbalance");
      },
      QStringLiteral(R"((COALESCE(t."outstanding", 0) + COALESCE(t."Pbalance", 0)))"));

  RecordSet& lines = purchaseLines(sdata);
  lines.onFieldChange(QStringLiteral("Qty"), [](RecordSet& line) {
    line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
  });
  // A new unit price also replaces the cost price; this is the reset that the price assignment in
  // completeLine avoids when nothing has changed.
  lines.onFieldChange(QStringLiteral("Unit_Prince"), [](RecordSet& line) {
    line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
    line.setValue(QStringLiteral("costprice"), line.number(u"Unit_Prince"));
  });
  lines.onBeforeSave([&session](RecordSet& line) { completeLine(session, line); });
  lines.commitSaveWithHooks();
  // The sums are for the saved line's invoice but are written into whichever header row is
  // current, so the two must match.
  lines.onAfterSave([&sdata](RecordSet& line) {
    totalLines(sdata.markitingAdo(), purchaseHeaders(sdata), line.value(u"Purchase_Main_ID"));
  });
}

} // namespace veltra::stock
