#include "sales/sales_return_rules.h"

#include "accounts/settlement.h"
#include "sales/line_profits.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_rules.h"
#include "store/errors.h"
#include "store/money.h"
#include "store/posted_documents.h"

#include <QDate>

namespace veltra::sales {

namespace {

using store::RecordSet;

// The header's pre-save rule: the deduction comes off, the tax goes on, and the cash
// customer is refunded the whole net amount.
void applyReturnTotals(RecordSet& header, double taxRate) {
  const double beforeTax = header.number(u"Total_Amount") - header.number(u"deduction");
  header.setValue(QStringLiteral("tax"), beforeTax / 100 * taxRate);
  header.setValue(QStringLiteral("netamount"), beforeTax + header.number(u"tax"));
  const accounts::Settlement settlement = accounts::settle(
      header.integer(u"Costumer_Id"), header.number(u"netamount"), header.number(u"paid"));
  header.setValue(QStringLiteral("paid"), settlement.settled);
  header.setValue(QStringLiteral("remainingamount"), settlement.remaining);
}

// A line taking back a sale takes no more than is left of it.
void refuseMoreThanSold(store::Connection& main, const RecordSet& line) {
  const QVariant& salesLine = line.value(u"Sales_id");
  if (salesLine.isNull())
    return;
  const std::vector<ReturnableSale> sale =
      returnableSales(main, QVariant(), salesLine, line.value(u"Sales_Return_id"));
  if (sale.empty())
    return;
  const double left = sale.front().leftToReturn;
  if (store::cents(line.number(u"Qty") - left) > 0)
    throw store::Refusal(
        returnMessages::moreThanLeftToReturn.arg(sale.front().itemName, QString::number(left)));
}

// The line's pre-save rule: its total, the header's date and customer, and the profit on
// the item's cost of the moment.
void completeReturnLine(store::DataModule& sdata, RecordSet& line) {
  refuseMoreThanSold(sdata.markitingAdo(), line);
  RecordSet& header = returnHeaders(sdata);
  line.setValue(QStringLiteral("T_Prince"), line.number(u"Qty") * line.number(u"Unit_Prince"));
  line.setValue(QStringLiteral("date"), header.value(u"Date"));
  line.setValue(QStringLiteral("Costumer_Id"), header.value(u"Costumer_Id"));
  const double cost = store::asNumber(sdata.markitingAdo().scalar(
      QStringLiteral(
          R"(SELECT "Unit_Prince" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), line.value(u"Sub_Catagory_id")}}));
  line.setValue(QStringLiteral("Pprice"), cost);
  // A return line carries no discount of its own.
  line.setValue(QStringLiteral("profit"),
                store::lineProfit(line.number(u"Qty"), line.number(u"Unit_Prince"), cost, 0));
}

} // namespace

std::vector<ReturnableSale> returnableSales(store::Connection& main, const QVariant& invoice,
                                            const QVariant& salesLine,
                                            const QVariant& exceptReturnLine) {
  const store::QueryResult rows = main.query(
      QStringLiteral(
          R"(SELECT d."Sales_id", d."Sub_Catagory_id", d."Sub_Catagory_Name", d."barcode", )"
          R"(d."Main_Catagory_id", d."Main_Catagory_Name", d."Qty", d."T_Prince", d."discamount", )"
          R"(h."Total_Amount", h."discount", h."otherdiscount", )"
          R"((SELECT SUM(r."Qty") FROM "Sales_Detial_Return" r WHERE r."Sales_id" = d."Sales_id" )"
          R"(AND r."Sales_Return_id" <> COALESCE(:except, -1)) )"
          R"(FROM "Sales_Detial" d JOIN "Sales_Main" h ON h."Sales_Main_Id" = d."Sales_Main_Id" )"
          R"(WHERE %1 ORDER BY d."Sales_id")")
          .arg(salesLine.isNull() ? QStringLiteral(R"(d."Sales_Main_Id" = :key)")
                                  : QStringLiteral(R"(d."Sales_id" = :key)")),
      {{QStringLiteral("key"), salesLine.isNull() ? invoice : salesLine},
       {QStringLiteral("except"), exceptReturnLine}});
  std::vector<ReturnableSale> sales;
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    const auto number = [&](int column) { return store::asNumber(rows.value(row, column)); };
    const double quantity = number(6);
    const double lineNet = number(7) - number(8);
    // The invoice's own discount is shared by its lines in proportion to their net amounts.
    const double linesNet = number(9) - number(10);
    const double invoiceShare = store::cents(linesNet) == 0 ? 1 : 1 - number(11) / linesNet;
    sales.push_back({rows.value(row, 0), rows.value(row, 1), rows.value(row, 2).toString(),
                     rows.value(row, 3), rows.value(row, 4), rows.value(row, 5),
                     quantity - number(12), quantity == 0 ? 0 : lineNet * invoiceShare / quantity});
  }
  return sales;
}

void totalReturnLines(store::DataModule& sdata) {
  RecordSet& header = returnHeaders(sdata);
  const QVariant returnNumber = header.value(u"Sales_Main_Return_ID");
  const store::QueryResult sums = sdata.markitingAdo().query(
      QStringLiteral(R"(SELECT COALESCE(SUM("T_Prince"), 0), COALESCE(SUM("profit"), 0) )"
                     R"(FROM "Sales_Detial_Return" WHERE "Sales_Main_Return_Id" = :number)"),
      {{QStringLiteral("number"), returnNumber}});
  header.edit();
  header.setValue(QStringLiteral("Total_Amount"), store::asNumber(sums.value(0, 0)));
  header.setValue(QStringLiteral("profit"), store::asNumber(sums.value(0, 1)));
  header.save(); // the pre-save rule takes off the deduction and adds the tax
}

QString returnTotalBalanceSql() {
  return QStringLiteral(R"((COALESCE(t."pbalance", 0) - COALESCE(t."remainingamount", 0)))");
}

void installSalesReturnRules(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  RecordSet& headers = returnHeaders(sdata);
  // A posted document refuses every change; its lines are held by the database itself.
  headers.writeOnlyWhile(QStringLiteral(R"("Save1" = 0)"), store::postedHeaderRefused);
  headers.onAfterInsert([](RecordSet& header) {
    header.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
    header.setValue(QStringLiteral("Save1"), 0);
    header.setValue(QStringLiteral("Costumer_Id"), 0);
    header.setValue(QStringLiteral("Costumer_Name"), returnMessages::cashCustomer);
    header.setValue(QStringLiteral("pbalance"), 0);
  });
  headers.onBeforeSave([&sdata](RecordSet& header) {
    applyReturnTotals(header, SalesSettings::read(sdata).taxRate);
  });
  headers.addCalculatedField(
      QStringLiteral("TotalBalance"), store::ColumnType::Real,
      [](const store::RowReader& row) {
        return row.number(u"pbalance") - row.number(u"remainingamount");
      },
      returnTotalBalanceSql());

  RecordSet& lines = returnLines(sdata);
  lines.onBeforeSave([&sdata](RecordSet& line) { completeReturnLine(sdata, line); });
  // After a line is saved the header carries the sums of all the return's lines.
  lines.commitSaveWithHooks();
  lines.onAfterSave([&sdata](RecordSet&) { totalReturnLines(sdata); });
}

bool prepareReturnPayment(shell::Session& session) {
  RecordSet& header = returnHeaders(session.sdata());
  header.save();
  returnLines(session.sdata()).save();
  if (header.isEmpty() || !header.rereadCurrentRow() || header.integer(u"Save1") == 1)
    return false;
  const QVariant lines = session.sdata().markitingAdo().scalar(
      QStringLiteral(
          R"(SELECT COUNT(*) FROM "Sales_Detial_Return" WHERE "Sales_Main_Return_Id" = :number)"),
      {{QStringLiteral("number"), header.value(u"Sales_Main_Return_ID")}});
  if (lines.toInt() == 0)
    throw store::Refusal(returnMessages::noItemEntered);
  return true;
}

} // namespace veltra::sales
