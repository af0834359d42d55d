/*
 * Posts and reopens a sales invoice through one DocumentPosting. postInvoice claims the header and
 * works from the values the claim returns. It takes the lines' items out of stock, charges a named
 * customer's ledger after a credit-limit check, credits salesman commissions, books a cash row for
 * what was paid, stamps the header, copies header fields onto every line and commits. A failed
 * claim writes nothing. Parties are locked through the posting before their rows are read.
 * reopenInvoice claims with the arguments reversed and undoes what was recorded.
 */
#include "sales/sales_posting.h"

#include "accounts/party_balance.h"
#include "posting/document_posting.h"
#include "sales/sales_invoice_document.h"
#include "sales/sales_messages.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "store/money.h"

namespace veltra::sales {

namespace {

using accounts::PartyKind;
using store::Connection;
using store::QueryResult;

// The header columns the posting reads, as claimed in the database.
const QStringList kHeaderColumns{
    QStringLiteral("Costumer_Id"), QStringLiteral("Costumer_Name"), QStringLiteral("Date"),
    QStringLiteral("Descripton"),  QStringLiteral("Net_Amount"),    QStringLiteral("Paid"),
    QStringLiteral("outstanding"), QStringLiteral("salesman_id"),   QStringLiteral("salesmanname")};

// One sales line as posting needs it. quantity goes out of stock, while only soldQuantity earns
// quantity commission. For example, Qty 5 and freeqty 1 give quantity 6 and soldQuantity 5.
struct Line {
  int item;
  double quantity; // quantity sold plus free quantity
  double soldQuantity;
  int category;
};

std::vector<Line> linesOf(Connection& main, int invoice) {
  const QueryResult rows = main.query(
      QStringLiteral(
          R"(SELECT "Sub_Catagory_id", "Qty", "freeqty", "Main_Catagory_id" FROM "Sales_Detial" )"
          R"(WHERE "Sales_Main_Id" = :invoice ORDER BY "Sales_id")"),
      {{QStringLiteral("invoice"), invoice}});
  std::vector<Line> lines;
  for (qsizetype i = 0; i < rows.rowCount(); ++i) {
    const double sold = store::asNumber(rows.value(i, 1));
    lines.push_back({rows.value(i, 0).toInt(), sold + store::asNumber(rows.value(i, 2)), sold,
                     rows.value(i, 3).toInt()});
  }
  return lines;
}

// A salesman's commission terms, as read from the locked party row.
struct Salesman {
  int id = 0;
  double invoiceCommission = 0;    // percent of the invoice's net amount
  bool quantityCommission = false; // per unit, by category
  double collectionCommission = 0; // percent of the amount received
};

// The salesmen who may earn on the invoice, locked for the posting, by id.
std::map<int, Salesman> lockSalesmen(posting::DocumentPosting& posting, std::vector<int> ids) {
  const QueryResult rows =
      posting.lockParties(PartyKind::Salesman, std::move(ids),
                          {QStringLiteral("Salesmane_id"), QStringLiteral("com_invoice_profit"),
                           QStringLiteral("comesionaqty"), QStringLiteral("com_recowry")});
  std::map<int, Salesman> salesmen;
  for (qsizetype i = 0; i < rows.rowCount(); ++i) {
    const int id = rows.value(i, 0).toInt();
    // Columns come back in the order requested: id, invoice percent, quantity flag, collection
    // percent. The quantity flag is on only when comesionaqty equals exactly 1.
    salesmen[id] = {id, store::asNumber(rows.value(i, 1)), store::asNumber(rows.value(i, 2)) == 1,
                    store::asNumber(rows.value(i, 3))};
  }
  return salesmen;
}

// Σ quantity × the salesman's rate for the line's category, over lines with a rate above 0.
double quantityCommission(Connection& main, const Salesman& salesman,
                          const std::vector<Line>& lines) {
  // Rates come ordered by linno, and try_emplace keeps the first rate of each category. For
  // example, a rate of 0.5 on category 2, with lines of 10 and 4 sold in it, gives 7.
  const QueryResult rates = main.query(
      QStringLiteral(R"(SELECT "Main_Catagory_Id", "Commision" FROM "Main_Catagory_Salesman" )"
                     R"(WHERE "Salesmanid" = :salesman ORDER BY "linno")"),
      {{QStringLiteral("salesman"), salesman.id}});
  std::map<int, double> rateByCategory; // the first row of a category counts
  for (qsizetype i = 0; i < rates.rowCount(); ++i)
    rateByCategory.try_emplace(rates.value(i, 0).toInt(), store::asNumber(rates.value(i, 1)));
  double total = 0;
  // Free quantity earns nothing; a category without a rate, or with a rate of 0 or less, adds
  // nothing.
  for (const Line& line : lines)
    if (const auto rate = rateByCategory.find(line.category);
        rate != rateByCategory.end() && rate->second > 0)
      total += line.soldQuantity * rate->second;
  return total;
}

// Credits the salesmen's commissions for the invoice; returns their sum.
double creditCommissions(posting::DocumentPosting& posting, Connection& main,
                         const QueryResult& header, int invoice, int signedInSalesman,
                         const std::vector<Line>& lines) {
  const int invoiceSalesman = header.value(0, u"salesman_id").toInt();
  // The signed-in salesman is locked as well when there is one, so either salesman can earn; a
  // session salesman of 0 locks only the invoice's.
  const std::map<int, Salesman> salesmen = lockSalesmen(
      posting, signedInSalesman != 0 ? std::vector<int>{signedInSalesman, invoiceSalesman}
                                     : std::vector<int>{invoiceSalesman});
  const auto find = [&](int id) {
    const auto found = salesmen.find(id);
    return found == salesmen.end() ? nullptr : &found->second;
  };
  // The signed-in salesman earns the invoice and quantity commissions when the lock returned their
  // row. Otherwise the invoice's salesman does, and with neither found these two commissions are
  // skipped.
  const Salesman* earner = find(signedInSalesman);
  if (!earner)
    earner = find(invoiceSalesman);
  const double paid = store::asNumber(header.value(0, u"Paid"));
  double credited = 0;
  // Each commission becomes one salesman ledger entry carrying the invoice's date and customer;
  // credited adds it to the total the header stores.
  const auto credit = [&](int salesman, const QString& description, double amount) {
    accounts::LedgerEntry entry{
        salesman, header.value(0, u"Date").toDateTime(), description, invoice, 0, amount, {}};
    entry.columns.insert(QStringLiteral("Costumer_id"), header.value(0, u"Costumer_Id"));
    entry.columns.insert(QStringLiteral("salesman_id"), salesman);
    posting.appendPartyEntry(PartyKind::Salesman, entry);
    credited += amount;
  };
  const QString number = QString::number(invoice);
  // A percent of Net_Amount: 1.5 on a net amount of 2,000 credits 30.
  if (earner && earner->invoiceCommission > 0)
    credit(earner->id, messages::invoiceCommission + number,
           store::asNumber(header.value(0, u"Net_Amount")) / 100 * earner->invoiceCommission);
  if (earner && earner->quantityCommission) {
    if (const double total = quantityCommission(main, *earner, lines); total != 0)
      credit(earner->id, messages::quantityCommission + number, total);
  }
  // Collections always earn for the invoice's own salesman.
  const Salesman* collector = find(invoiceSalesman);
  // Only a positive Paid earns. For example, 2 percent on 500 paid credits 10, described with the
  // customer's name rather than the invoice number.
  if (collector && collector->collectionCommission > 0 && store::cents(paid) > 0)
    credit(collector->id,
           messages::collectionCommission + header.value(0, u"Costumer_Name").toString(),
           paid / 100 * collector->collectionCommission);
  return credited;
}

// The customer's account, locked for the posting; refuses a customer over the credit limit.
QueryResult chargeableAccount(posting::DocumentPosting& posting, const QueryResult& header) {
  // Columns come back in the order requested; postInvoice reads netbalance (5) and areyaid (6)
  // after the check.
  const QueryResult account = posting.lockParties(
      PartyKind::Customer, {header.value(0, u"Costumer_Id").toInt()},
      {QStringLiteral("balancelimet"), QStringLiteral("Start_balance_cr"), QStringLiteral("cr"),
       QStringLiteral("Start_balance_dr"), QStringLiteral("dr"), QStringLiteral("netbalance"),
       QStringLiteral("areyaid")});
  // A customer id with no account row is returned empty and skips the credit check.
  if (account.isEmpty())
    return account;
  const qint64 limit = store::cents(store::asNumber(account.value(0, 0)));
  const double balance = store::partyBalance(
      store::asNumber(account.value(0, 1)), store::asNumber(account.value(0, 2)),
      store::asNumber(account.value(0, 3)), store::asNumber(account.value(0, 4)));
  // A limit of 0 means no limit. Otherwise the balance plus this invoice's outstanding is compared
  // in cents: with a limit of 1,000, a balance of 800 and outstanding of 200 reach 1,000 and are
  // refused.
  if (limit != 0 &&
      store::cents(balance) + store::cents(store::asNumber(header.value(0, u"outstanding"))) >=
          limit)
    throw store::Refusal(messages::creditLimit);
  return account;
}

void recordCashReceived(posting::DocumentPosting& posting, const QueryResult& header, int invoice,
                        int userId, int stationId) {
  // DR takes Paid; postInvoice calls this only when Paid is above 0, and the row is tagged SI like
  // the document.
  posting.appendJournalRow(QStringLiteral("Cash_Transection"),
                           {{QStringLiteral("Date"), header.value(0, u"Date")},
                            {QStringLiteral("Description"), messages::cashDescription},
                            {QStringLiteral("Refno"), QString::number(invoice)},
                            {QStringLiteral("DR"), header.value(0, u"Paid")},
                            {QStringLiteral("User_Id"), userId},
                            {QStringLiteral("costumer_id"), header.value(0, u"Costumer_Id")},
                            {QStringLiteral("targetacountname"), header.value(0, u"Costumer_Name")},
                            {QStringLiteral("sales_main_id"), invoice},
                            {QStringLiteral("POSId"), stationId},
                            {QStringLiteral("TranType"), QStringLiteral("SI")}});
}

// What the posting stamps on the header: the customer's balance before the invoice (kept
// when there is no account), the commissions, and the time and user of a first posting.
void markHeader(Connection& main, int invoice, const QVariant& balanceBefore, double commission,
                const shell::Session& session) {
  // COALESCE keeps the stored pbalance when the balance passed is null, and keeps an existing
  // time. userid and username are replaced only while username is empty, so later postings leave
  // them as they are.
  main.execute(
      QStringLiteral(
          R"(UPDATE "Sales_Main" SET "pbalance" = COALESCE(:balance, "pbalance"), )"
          R"("salesmancommisiona" = :commission, "time" = COALESCE("time", :now), )"
          R"("userid" = CASE WHEN COALESCE("username", '') = '' THEN :user ELSE "userid" END, )"
          R"("username" = CASE WHEN COALESCE("username", '') = '' THEN :userName ELSE "username" END )"
          R"(WHERE "Sales_Main_Id" = :invoice)"),
      {{QStringLiteral("balance"), balanceBefore},
       {QStringLiteral("commission"), commission},
       {QStringLiteral("now"), QDateTime::currentDateTime()},
       {QStringLiteral("user"), session.userId()},
       {QStringLiteral("userName"), session.userName()},
       {QStringLiteral("invoice"), invoice}});
}

void copyHeaderToLines(Connection& main, const QueryResult& header, int invoice,
                       const QVariant& area) {
  // Every line of the invoice takes the header's customer, salesman and date. Area_id is written
  // only when the customer's account supplied an area, though :area is bound in both cases.
  main.execute(
      QStringLiteral(
          R"(UPDATE "Sales_Detial" SET "Costumer_Id" = :customer, "Costumer_Name" = :name, )"
          R"("salesman_id" = :salesman, "salesman_name" = :salesmanName, "date" = :date%1 )"
          R"(WHERE "Sales_Main_Id" = :invoice)")
          .arg(area.isValid() ? QStringLiteral(R"(, "Area_id" = :area)") : QString()),
      {{QStringLiteral("customer"), header.value(0, u"Costumer_Id")},
       {QStringLiteral("name"), header.value(0, u"Costumer_Name")},
       {QStringLiteral("salesman"), header.value(0, u"salesman_id")},
       {QStringLiteral("salesmanName"), header.value(0, u"salesmanname")},
       {QStringLiteral("date"), header.value(0, u"Date")},
       {QStringLiteral("invoice"), invoice},
       {QStringLiteral("area"), area}});
}

} // namespace

bool postInvoice(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  Connection& main = sdata.markitingAdo();
  store::RecordSet& headers = salesHeaders(sdata);
  // Saves pending header and line edits first, so the lines read below are the ones on screen.
  const std::optional<int> toPost = invoiceToPost(sdata);
  if (!toPost)
    return false;
  const int invoice = *toPost;
  const SalesSettings settings = SalesSettings::read(sdata);

  posting::DocumentPosting posting(main, salesInvoiceDocument(invoice));
  const std::optional<QueryResult> claimed = posting.claim(0, 1, kHeaderColumns);
  if (!claimed) {
    // Posted already, here or at another workstation: show it as it now is.
    headers.rereadCurrentRow();
    return false;
  }
  const QueryResult& header = *claimed;
  const int customer = header.value(0, u"Costumer_Id").toInt();
  const double paid = store::asNumber(header.value(0, u"Paid"));

  const std::vector<Line> lines = linesOf(main, invoice);
  std::map<int, double> stockOut;
  // Quantities go in as negatives summed per item. Two lines of item 7 selling 2 and 3, one of
  // them with a free unit, give −6.
  for (const Line& line : lines)
    stockOut[line.item] -= line.quantity;
  posting.addToStock(stockOut, header.value(0, u"Date").toDateTime());

  // A cash sale (customer 0) gets an empty result: no lock, no credit check, no ledger entry, and
  // no balance or area below.
  const QueryResult account =
      customer != 0 ? chargeableAccount(posting, header) : QueryResult({}, {});
  // The entry carries Paid and Net_Amount. The description joins without a space, so invoice 42
  // gives "Sales Invoice - Ref No42 " followed by the header's Descripton.
  if (customer != 0)
    posting.appendPartyEntry(PartyKind::Customer,
                             {customer,
                              header.value(0, u"Date").toDateTime(),
                              messages::ledgerDescription + QString::number(invoice) +
                                  QLatin1Char(' ') + header.value(0, u"Descripton").toString(),
                              invoice,
                              paid,
                              store::asNumber(header.value(0, u"Net_Amount")),
                              {{QStringLiteral("Sales_main_id"), invoice},
                               {QStringLiteral("TranType"), QStringLiteral("SI")}}});
  // Commissions are computed only when the invoice names a salesman; otherwise 0 is stamped.
  const double commission =
      header.value(0, u"salesman_id").toInt() != 0
          ? creditCommissions(posting, main, header, invoice, session.salesmanId(), lines)
          : 0;
  // There is no cash row unless Paid, counted in cents, is above 0.
  if (store::cents(paid) > 0)
    recordCashReceived(posting, header, invoice, session.userId(), settings.stationId);
  // netbalance was read when the account was locked, before this invoice's ledger entry was
  // appended, and is stored as pbalance. An empty account passes null, which keeps the stored
  // value.
  markHeader(main, invoice, account.isEmpty() ? QVariant() : account.value(0, 5), commission,
             session);
  // areyaid becomes each line's Area_id.
  copyHeaderToLines(main, header, invoice, account.isEmpty() ? QVariant() : account.value(0, 6));
  posting.commit();
  // After the commit, the current header is reread and the lines reopened, so the screen shows the
  // stamped values.
  headers.rereadCurrentRow();
  salesLines(sdata).reopen();
  return true;
}

// Saves pending header edits, then claims the invoice with 1 and 0 and zeroes print and
// salesmancommisiona. A failed claim changes nothing and only rereads the row.
bool reopenInvoice(shell::Session& session) {
  Connection& main = session.sdata().markitingAdo();
  store::RecordSet& headers = salesHeaders(session.sdata());
  headers.save();
  if (headers.isEmpty())
    return false;
  posting::DocumentPosting posting(main, salesInvoiceDocument(headers.integer(u"Sales_Main_Id")));
  if (!posting.claim(1, 0, {QStringLiteral("Sales_Main_Id")},
                     {{QStringLiteral("print"), 0}, {QStringLiteral("salesmancommisiona"), 0}})) {
    headers.rereadCurrentRow();
    return false;
  }
  // Reverses what was recorded for this SI document, inside the same commit as the claim.
  posting.reverseRecorded();
  posting.commit();
  headers.rereadCurrentRow();
  return true;
}

} // namespace veltra::sales
