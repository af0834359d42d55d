#include "sales/sales_posting.h"

#include "accounts/party_ledger.h"
#include "sales/sales_messages.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "stock/item_rules.h"
#include "store/transaction.h"

namespace veltra::sales {

namespace {

using accounts::PartyKind;
using store::Connection;
using store::RecordSet;

struct Line {
  int item;
  double quantity; // quantity sold plus free quantity
  double soldQuantity;
  QVariant category;
};

std::vector<Line> linesOf(Connection& main, int invoice) {
  const store::QueryResult rows = main.query(
      QStringLiteral(
          R"(SELECT "Sub_Catagory_id", "Qty", "freeqty", "Main_Catagory_id" FROM "Sales_Detial" )"
          R"(WHERE "Sales_Main_Id" = :invoice ORDER BY "Sales_id")"),
      {{QStringLiteral("invoice"), invoice}});
  std::vector<Line> lines;
  for (qsizetype i = 0; i < rows.rowCount(); ++i) {
    const double sold = store::asNumber(rows.value(i, 1));
    lines.push_back({rows.value(i, 0).toInt(), sold + store::asNumber(rows.value(i, 2)), sold,
                     rows.value(i, 3)});
  }
  return lines;
}

// A party row's values, or an empty result when the party does not exist.
store::QueryResult partyRow(Connection& main, const QString& sql, int id) {
  return main.query(sql, {{QStringLiteral("id"), id}});
}

struct Salesman {
  int id = 0;
  double invoiceCommission = 0;    // percent of the invoice's net amount
  bool quantityCommission = false; // per unit, by category
  double collectionCommission = 0; // percent of the amount received
};

std::optional<Salesman> findSalesman(Connection& main, int id) {
  const store::QueryResult row = partyRow(
      main,
      QStringLiteral(
          R"(SELECT "com_invoice_profit", "comesionaqty", "com_recowry" FROM "Salesmane" WHERE "Salesmane_id" = :id)"),
      id);
  if (row.isEmpty())
    return std::nullopt;
  return Salesman{id, store::asNumber(row.value(0, 0)), store::asNumber(row.value(0, 1)) == 1,
                  store::asNumber(row.value(0, 2))};
}

double quantityCommission(Connection& main, const Salesman& salesman,
                          const std::vector<Line>& lines) {
  double total = 0;
  for (const Line& line : lines) {
    const double rate = store::asNumber(main.scalar(
        QStringLiteral(
            R"(SELECT "Commision" FROM "Main_Catagory_Salesman" WHERE "Salesmanid" = :salesman )"
            R"(AND "Main_Catagory_Id" = :category ORDER BY "linno" LIMIT 1)"),
        {{QStringLiteral("salesman"), salesman.id}, {QStringLiteral("category"), line.category}}));
    if (rate > 0)
      total += line.soldQuantity * rate;
  }
  return total;
}

// Credits the salesman's commissions for the invoice; returns their sum.
double creditCommissions(shell::Session& session, RecordSet& header,
                         const std::vector<Line>& lines) {
  Connection& main = session.sdata().markitingAdo();
  const int invoice = header.integer(u"Sales_Main_Id");
  const int invoiceSalesman = header.integer(u"salesman_id");
  std::optional<Salesman> earner =
      session.salesmanId() != 0 ? findSalesman(main, session.salesmanId()) : std::nullopt;
  if (!earner)
    earner = findSalesman(main, invoiceSalesman);
  double credited = 0;
  const auto credit = [&](int salesman, const QString& description, double amount) {
    accounts::LedgerEntry entry{
        salesman, header.value(u"Date").toDateTime(), description, invoice, 0, amount, {}};
    entry.columns.insert(QStringLiteral("Costumer_id"), header.value(u"Costumer_Id"));
    entry.columns.insert(QStringLiteral("salesman_id"), salesman);
    accounts::postPartyEntry(main, PartyKind::Salesman, entry);
    credited += amount;
  };
  const QString number = QString::number(invoice);
  if (earner && earner->invoiceCommission > 0)
    credit(earner->id, messages::invoiceCommission + number,
           header.number(u"Net_Amount") / 100 * earner->invoiceCommission);
  if (earner && earner->quantityCommission) {
    if (const double total = quantityCommission(main, *earner, lines); total != 0)
      credit(earner->id, messages::quantityCommission + number, total);
  }
  // Collections always earn for the invoice's own salesman.
  const std::optional<Salesman> collector = findSalesman(main, invoiceSalesman);
  if (collector && collector->collectionCommission > 0 && header.number(u"Paid") > 0)
    credit(collector->id, messages::collectionCommission + header.text(u"Costumer_Name"),
           header.number(u"Paid") / 100 * collector->collectionCommission);
  return credited;
}

void recordCashReceived(shell::Session& session, RecordSet& header, int stationId) {
  const int invoice = header.integer(u"Sales_Main_Id");
  session.sdata().markitingAdo().execute(
      QStringLiteral(
          R"(INSERT INTO "Cash_Transection" ("Date", "Description", "Refno", "DR", "User_Id", "costumer_id", )"
          R"("targetacountname", "sales_main_id", "POSId", "TranType") )"
          R"(VALUES (:date, :description, :refno, :paid, :user, :customer, :name, :invoice, :station, 'SI'))"),
      {{QStringLiteral("date"), header.value(u"Date")},
       {QStringLiteral("description"), messages::cashDescription},
       {QStringLiteral("refno"), QString::number(invoice)},
       {QStringLiteral("paid"), header.number(u"Paid")},
       {QStringLiteral("user"), session.userId()},
       {QStringLiteral("customer"), header.value(u"Costumer_Id")},
       {QStringLiteral("name"), header.value(u"Costumer_Name")},
       {QStringLiteral("invoice"), invoice},
       {QStringLiteral("station"), stationId}});
}

void copyHeaderToLines(Connection& main, RecordSet& header, const QVariant& area) {
  main.execute(
      QStringLiteral(
          R"(UPDATE "Sales_Detial" SET "Costumer_Id" = :customer, "Costumer_Name" = :name, )"
          R"("salesman_id" = :salesman, "salesman_name" = :salesmanName, "date" = :date%1 )"
          R"(WHERE "Sales_Main_Id" = :invoice)")
          .arg(area.isValid() ? QStringLiteral(R"(, "Area_id" = :area)") : QString()),
      {{QStringLiteral("customer"), header.value(u"Costumer_Id")},
       {QStringLiteral("name"), header.value(u"Costumer_Name")},
       {QStringLiteral("salesman"), header.value(u"salesman_id")},
       {QStringLiteral("salesmanName"), header.value(u"salesmanname")},
       {QStringLiteral("date"), header.value(u"Date")},
       {QStringLiteral("invoice"), header.value(u"Sales_Main_Id")},
       {QStringLiteral("area"), area}});
}

} // namespace

bool postInvoice(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  Connection& main = sdata.markitingAdo();
  RecordSet& header = salesHeaders(session.sdata());
  header.save();
  salesLines(sdata).save();
  if (header.isEmpty() || header.integer(u"Save1") == 1)
    return false;
  const int invoice = header.integer(u"Sales_Main_Id");
  const int customer = header.integer(u"Costumer_Id");
  const store::QueryResult account =
      customer != 0
          ? partyRow(
                main,
                QStringLiteral(
                    R"(SELECT "balancelimet", "Start_balance_cr", "cr", "Start_balance_dr", "dr", )"
                    R"("netbalance", "areyaid" FROM "Costumers" WHERE "Costumer_id" = :id)"),
                customer)
          : store::QueryResult({}, {});
  if (!account.isEmpty()) {
    const double limit = store::asNumber(account.value(0, 0));
    const double balance = accounts::partyBalance(
        store::asNumber(account.value(0, 1)), store::asNumber(account.value(0, 2)),
        store::asNumber(account.value(0, 3)), store::asNumber(account.value(0, 4)));
    if (limit != 0 && balance + header.number(u"outstanding") >= limit)
      throw store::Refusal(messages::creditLimit);
  }

  const SalesSettings settings = SalesSettings::read(sdata);
  store::Transaction transaction(main);
  const std::vector<Line> lines = linesOf(main, invoice);
  for (const Line& line : lines)
    stock::addToItemQuantity(main, line.item, -line.quantity, header.value(u"Date").toDateTime());

  header.edit();
  header.setValue(QStringLiteral("Save1"), 1);
  if (!account.isEmpty())
    header.setValue(QStringLiteral("pbalance"), account.value(0, 5));
  if (header.value(u"time").isNull())
    header.setValue(QStringLiteral("time"), QDateTime::currentDateTime());
  if (header.text(u"username").isEmpty()) {
    header.setValue(QStringLiteral("userid"), session.userId());
    header.setValue(QStringLiteral("username"), session.userName());
  }
  header.save();

  if (customer != 0) {
    accounts::LedgerEntry entry{customer,
                                header.value(u"Date").toDateTime(),
                                messages::ledgerDescription + QString::number(invoice) +
                                    QLatin1Char(' ') + header.text(u"Descripton"),
                                invoice,
                                header.number(u"Paid"),
                                header.number(u"Net_Amount"),
                                {{QStringLiteral("Sales_main_id"), invoice},
                                 {QStringLiteral("TranType"), QStringLiteral("SI")}}};
    accounts::postPartyEntry(main, PartyKind::Customer, entry);
  }
  if (header.integer(u"salesman_id") != 0) {
    const double commission = creditCommissions(session, header, lines);
    header.edit();
    header.setValue(QStringLiteral("salesmancommisiona"), commission);
    header.save();
  }
  if (header.number(u"Paid") > 0)
    recordCashReceived(session, header, settings.stationId);
  copyHeaderToLines(main, header, account.isEmpty() ? QVariant() : account.value(0, 6));
  transaction.commit();
  salesLines(sdata).reopen();
  return true;
}

bool reopenInvoice(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  Connection& main = sdata.markitingAdo();
  RecordSet& header = salesHeaders(session.sdata());
  header.save();
  if (header.isEmpty() || header.integer(u"Save1") != 1)
    return false;
  const int invoice = header.integer(u"Sales_Main_Id");
  const store::SqlParameters byInvoice{{QStringLiteral("invoice"), invoice}};

  store::Transaction transaction(main);
  for (const Line& line : linesOf(main, invoice))
    stock::addToItemQuantity(main, line.item, line.quantity);

  // Each commission row of this invoice is taken back from the salesman it credited; rows
  // of other documents that share the number stay.
  const store::QueryResult commissions = main.query(
      QStringLiteral(
          R"(SELECT "Lineno", "salesman_id", "CR" FROM "SalesMan_Transection" WHERE "Refno" = :invoice )"
          R"(AND ("Description" LIKE :invoiceKind OR "Description" LIKE :quantityKind OR "Description" LIKE :collectionKind))"),
      {{QStringLiteral("invoice"), invoice},
       {QStringLiteral("invoiceKind"), messages::invoiceCommission + QLatin1Char('%')},
       {QStringLiteral("quantityKind"), messages::quantityCommission + QLatin1Char('%')},
       {QStringLiteral("collectionKind"), messages::collectionCommission + QLatin1Char('%')}});
  for (qsizetype i = 0; i < commissions.rowCount(); ++i) {
    accounts::addToPartyTotals(main, PartyKind::Salesman, commissions.value(i, 1).toInt(),
                               -store::asNumber(commissions.value(i, 2)), 0);
    main.execute(QStringLiteral(R"(DELETE FROM "SalesMan_Transection" WHERE "Lineno" = :row)"),
                 {{QStringLiteral("row"), commissions.value(i, 0)}});
  }
  main.execute(
      QStringLiteral(
          R"(DELETE FROM "Sales_Transection" WHERE "Lineno" = (SELECT MIN("Lineno") )"
          R"(FROM "Sales_Transection" WHERE "sales_main_id" = :invoice AND "TranType" = 'SI'))"),
      byInvoice);
  accounts::addToPartyTotals(main, PartyKind::Customer, header.integer(u"Costumer_Id"),
                             -header.number(u"Net_Amount"), -header.number(u"Paid"));
  main.execute(
      QStringLiteral(
          R"(DELETE FROM "Cash_Transection" WHERE "Lineno" = (SELECT MIN("Lineno") )"
          R"(FROM "Cash_Transection" WHERE "sales_main_id" = :invoice AND "TranType" = 'SI'))"),
      byInvoice);
  header.edit();
  header.setValue(QStringLiteral("print"), 0);
  header.setValue(QStringLiteral("Save1"), 0);
  header.setValue(QStringLiteral("salesmancommisiona"), 0);
  header.save();
  transaction.commit();
  return true;
}

} // namespace veltra::sales
