#include "sales/sales_return_rules.h"

#include "sales/line_profits.h"
#include "sales/sales_return_messages.h"
#include "sales/sales_return_record_sets.h"
#include "sales/sales_rules.h"
#include "store/errors.h"

#include <QDate>

namespace veltra::sales {

namespace {

using store::RecordSet;

// The header's pre-save rule: the deduction comes off, the tax goes on.
void applyReturnTotals(RecordSet& header, double taxRate) {
  const double beforeTax = header.number(u"Total_Amount") - header.number(u"deduction");
  header.setValue(QStringLiteral("tax"), beforeTax / 100 * taxRate);
  header.setValue(QStringLiteral("netamount"), beforeTax + header.number(u"tax"));
  header.setValue(QStringLiteral("remainingamount"),
                  header.number(u"netamount") - header.number(u"paid"));
}

// The line's pre-save rule: its total, the header's date and customer, and the profit on
// the item's cost of the moment.
void completeReturnLine(store::DataModule& sdata, RecordSet& line) {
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
  if (header.integer(u"Costumer_Id") < 1) {
    header.edit();
    header.setValue(QStringLiteral("paid"), header.number(u"netamount"));
    header.save(); // the pre-save rule leaves nothing remaining
  }
  return true;
}

} // namespace veltra::sales
