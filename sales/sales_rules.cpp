#include "sales/sales_rules.h"

#include "accounts/settlement.h"
#include "sales/line_profits.h"
#include "sales/sales_messages.h"
#include "sales/sales_record_sets.h"
#include "store/posted_documents.h"

#include <QDate>

namespace veltra::sales {

namespace {

using store::RecordSet;

// Header pre-save rule; running it twice gives the same result.
void applyHeaderTotals(RecordSet& header, double taxRate) {
  header.setValue(QStringLiteral("totaldiscount"),
                  header.number(u"discount") + header.number(u"otherdiscount"));
  header.setValue(QStringLiteral("Net_Amount"),
                  header.number(u"Total_Amount") - header.number(u"totaldiscount"));
  header.setValue(QStringLiteral("tax"), header.number(u"Net_Amount") / 100 * taxRate);
  header.setValue(QStringLiteral("Net_Amount"),
                  header.number(u"Net_Amount") + header.number(u"tax"));
  const accounts::Settlement settlement = accounts::settle(
      header.integer(u"Costumer_Id"), header.number(u"Net_Amount"), header.number(u"Paid"));
  // Assigned only when it differs: a typed "Paid" changes the net amount (its field rule).
  if (settlement.settled != header.number(u"Paid"))
    header.setValue(QStringLiteral("Paid"), settlement.settled);
  header.setValue(QStringLiteral("outstanding"), settlement.remaining);
  if (header.integer(u"Costumer_Id") < 1) // the cash customer's net stays before tax
    header.setValue(QStringLiteral("Net_Amount"),
                    header.number(u"Total_Amount") - header.number(u"totaldiscount"));
  const QDateTime date = header.value(u"Date").toDateTime();
  header.setValue(QStringLiteral("DueDate"),
                  date.isValid()
                      ? QVariant(date.date().addDays(header.integer(u"InvoicePaymentDays")))
                      : QVariant());
}

struct Item {
  double quantity = 0;
  double salePrice = 0;
  double wholesalePrice = 0;
  double cost = 0;
  QVariant categoryId;
  QVariant categoryName;
};

std::optional<Item> findItem(store::Connection& main, const QVariant& code) {
  const store::QueryResult row = main.query(
      QStringLiteral(
          R"(SELECT "Qty", "Sales_Price", "wholesaleprice", "Unit_Prince", "Main_Catagory_id", )"
          R"("Main_Catagory_Name" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), code}});
  if (row.isEmpty())
    return std::nullopt;
  return Item{store::asNumber(row.value(0, 0)),
              store::asNumber(row.value(0, 1)),
              store::asNumber(row.value(0, 2)),
              store::asNumber(row.value(0, 3)),
              row.value(0, 4),
              row.value(0, 5)};
}

int customerPriceType(store::Connection& main, int customerId) {
  if (customerId == 0)
    return 0;
  return main
      .scalar(QStringLiteral(R"(SELECT "pricetype" FROM "Costumers" WHERE "Costumer_id" = :id)"),
              {{QStringLiteral("id"), customerId}})
      .toInt();
}

// Line pre-save rule.
void completeLine(shell::Session& session, RecordSet& line) {
  store::DataModule& sdata = session.sdata();
  store::Connection& main = sdata.markitingAdo();
  const std::optional<Item> item = findItem(main, line.value(u"Sub_Catagory_id"));
  if (item && SalesSettings::read(sdata).quantityMessage && line.number(u"Qty") > item->quantity)
    throw store::Refusal(messages::noMoreQuantity);

  RecordSet& header = salesHeaders(session.sdata());
  line.setValue(QStringLiteral("date"), header.value(u"Date"));
  line.setValue(QStringLiteral("Costumer_Id"), header.value(u"Costumer_Id"));
  line.setValue(QStringLiteral("Costumer_Name"), header.value(u"Costumer_Name"));
  line.setValue(QStringLiteral("User_ID"), session.userId());
  line.setValue(QStringLiteral("User_Name"), session.userName());
  if (item) {
    line.setValue(QStringLiteral("Main_Catagory_id"), item->categoryId);
    line.setValue(QStringLiteral("Main_Catagory_Name"), item->categoryName);
  }
  line.setValue(QStringLiteral("salesman_id"), header.value(u"salesman_id"));
  line.setValue(QStringLiteral("salesman_name"), header.value(u"salesmanname"));

  if (item && line.number(u"Unit_Prince") == 0) {
    double price = item->salePrice;
    const int priceType = customerPriceType(main, header.integer(u"Costumer_Id"));
    if (priceType == 1)
      price = item->wholesalePrice;
    else if (priceType == 2)
      price = item->cost;
    if (header.number(u"ProfitPer") > 0)
      price = item->cost + item->cost / 100 * header.number(u"ProfitPer");
    line.setValue(QStringLiteral("Unit_Prince"), price);
  }
  line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
  if (line.number(u"disc%") != 0)
    line.setValue(QStringLiteral("discamount"),
                  line.number(u"T_Prince") / 100 * line.number(u"disc%"));
  line.setValue(QStringLiteral("Netamount"), line.number(u"T_Prince") - line.number(u"discamount"));
  line.setValue(QStringLiteral("profit"),
                store::lineProfit(line.number(u"Qty"), line.number(u"Unit_Prince"),
                                  line.number(u"p_price"), line.number(u"discamount")));
}

struct LineTotals {
  double gross = 0;
  double discount = 0;
  double quantity = 0;
  double profit = 0;
};

LineTotals totalsOfLines(store::Connection& main, const QVariant& invoice) {
  const store::QueryResult sums =
      main.query(QStringLiteral(R"(SELECT SUM("T_Prince"), SUM("discamount"), SUM("Qty"), SUM(%1) )"
                                R"(FROM "Sales_Detial" WHERE "Sales_Main_Id" = :invoice)")
                     .arg(store::lineProfitSql(QString(), QStringLiteral(R"("p_price")"))),
                 {{QStringLiteral("invoice"), invoice}});
  return {store::asNumber(sums.value(0, 0)), store::asNumber(sums.value(0, 1)),
          store::asNumber(sums.value(0, 2)), store::asNumber(sums.value(0, 3))};
}

// The header's amounts from the totals of its lines.
void setAmounts(RecordSet& header, const LineTotals& totals) {
  header.setValue(QStringLiteral("Total_Amount"), totals.gross);
  header.setValue(QStringLiteral("discount"), totals.discount);
  header.setValue(QStringLiteral("Net_Amount"), totals.gross - totals.discount);
  header.setValue(QStringLiteral("profit"), totals.profit);
}

// The header's amounts and quantity from its lines, saved.
void totalHeader(store::DataModule& sdata) {
  RecordSet& header = salesHeaders(sdata);
  const LineTotals totals = totalsOfLines(sdata.markitingAdo(), header.value(u"Sales_Main_Id"));
  header.edit();
  setAmounts(header, totals);
  header.setValue(QStringLiteral("TotalQty"), totals.quantity);
  header.save();
}

} // namespace

SalesSettings SalesSettings::read(store::DataModule& sdata) {
  const store::QueryResult& company = sdata.companyRow();
  SalesSettings settings;
  if (company.isEmpty())
    return settings;
  settings.quantityMessage = company.value(0, u"qtymsg").toBool();
  settings.taxRate = store::asNumber(company.value(0, u"salestax"));
  settings.pointOfSale = company.value(0, u"SalesScreenType").toInt() == 1;
  settings.stationId = company.value(0, u"POSID").toInt();
  return settings;
}

QString invoiceTotalBalanceSql() {
  return QStringLiteral(R"((COALESCE(t."pbalance", 0) + COALESCE(t."outstanding", 0)))");
}

void installSalesRules(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& headers = salesHeaders(session.sdata());
  // A posted document refuses every change; its lines are held by the database itself.
  headers.writeOnlyWhile(QStringLiteral(R"("Save1" = 0)"), store::postedHeaderRefused);
  headers.onAfterInsert([](RecordSet& header) {
    header.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
    header.setValue(QStringLiteral("Save1"), 0);
    header.setValue(QStringLiteral("Costumer_Id"), 0);
    header.setValue(QStringLiteral("Costumer_Name"), messages::cashCostumer);
  });
  headers.onBeforeSave([&sdata](RecordSet& header) {
    applyHeaderTotals(header, SalesSettings::read(sdata).taxRate);
  });
  headers.onFieldChange(QStringLiteral("Paid"), [](RecordSet& header) {
    header.setValue(QStringLiteral("Net_Amount"),
                    header.number(u"Total_Amount") - header.number(u"Paid"));
  });
  headers.addCalculatedField(
      QStringLiteral("Totalbalance"), store::ColumnType::Real,
      [](const store::RowReader& row) {
        return row.number(u"pbalance") + row.number(u"outstanding");
      },
      invoiceTotalBalanceSql());

  RecordSet& lines = salesLines(session.sdata());
  lines.onAfterInsert([](RecordSet& line) {
    line.setValue(QStringLiteral("Costumer_Name"), messages::cashCustomer);
  });
  for (const QString& field : {QStringLiteral("Qty"), QStringLiteral("Unit_Prince")})
    lines.onFieldChange(field, [](RecordSet& line) {
      line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
    });
  lines.onBeforeSave([&session](RecordSet& line) { completeLine(session, line); });
  lines.commitSaveWithHooks();
  // The header follows its lines in the same transaction, so a posting never takes a line
  // without its amount.
  lines.onAfterSave([&sdata = session.sdata()](RecordSet&) { totalHeader(sdata); });
}

double amountDue(const store::RecordSet& header) {
  return header.number(u"Total_Amount") - header.number(u"totaldiscount") + header.number(u"tax");
}

void updateTotal(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  if (lines.isEditing())
    lines.save(); // totals the header
  else
    totalHeader(session.sdata());
}

} // namespace veltra::sales
