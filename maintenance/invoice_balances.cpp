/*
 * Re-spreads what each customer has paid over that customer's open, posted sales invoices and
 * writes the result back into the invoice headers. `recomputeInvoiceBalances` first rebuilds the
 * customer totals. It then reads each open invoice with its customer's balance, ordered by
 * customer and invoice, and splits the list into one run per customer. `allocate` sets each run's
 * paid, outstanding and previous-balance figures in memory. `write` sends them back in batched
 * UPDATEs, all in one transaction; afterwards the cached customer, sales and sales-header record
 * sets are reopened.
 */
#include "maintenance/invoice_balances.h"

#include "accounts/party_balance.h"
#include "accounts/party_totals.h"
#include "store/field.h"
#include "store/money.h"
#include "store/transaction.h"

#include <optional>
#include <span>
#include <vector>

namespace veltra::store {

namespace {

// One sales header; `customerBalance` repeats its customer's balance on every invoice of that
// customer.
struct Invoice {
  int id = 0;
  int customer = 0;
  double customerBalance = 0;
  double netAmount = 0;
  double paid = 0;
  double outstanding = 0;
  std::optional<double> previousBalance; // none: `pbalance` stays as it is
};

// One customer's invoices, oldest first, paid out of what their sum exceeds the balance by.
void allocate(std::span<Invoice> invoices, double balance) {
  // Worked example: invoices of 100, 50 and 30 with a balance of 60 give a sum of 180, so 120 is
  // to be paid. The first invoice is paid in full (outstanding 0, `pbalance` 0), leaving 20. The
  // second gets 20 and has 30 outstanding with `pbalance` 0. The third gets 0, keeps 30
  // outstanding, and takes `pbalance` 30.
  double sum = 0;
  for (Invoice& invoice : invoices) {
    sum += invoice.netAmount;
    invoice.paid = 0;
    invoice.outstanding = invoice.netAmount;
  }
  double remaining = sum - balance;
  double previous = 0;
  for (Invoice& invoice : invoices) {
    if (invoice.outstanding == 0)
      continue; // unpaid with nothing outstanding: no longer among the open invoices
    // Both sides go through `cents()` rather than being compared as raw doubles, so the running
    // remainder is compared at money precision.
    if (cents(invoice.outstanding) <= cents(remaining)) {
      invoice.paid = invoice.outstanding;
      invoice.outstanding = 0;
      invoice.previousBalance = 0;
    } else {
      invoice.paid = remaining;
      invoice.outstanding = invoice.netAmount - invoice.paid;
      invoice.previousBalance = previous;
    }
    remaining -= invoice.paid;
    previous = invoice.outstanding;
  }
}

// Casts a bound value so that its VALUES column has a numeric type on both engines, including when
// the bound value is null.
QString real(const QString& name) {
  return QStringLiteral("CAST(:%1 AS DOUBLE PRECISION)").arg(name);
}

// Writes the invoices in batches of one statement each.
void write(Connection& main, const std::vector<Invoice>& invoices) {
  // Four parameters per row make at most 1600 bound values per statement.
  constexpr size_t kRowsPerStatement = 400;
  for (size_t start = 0; start < invoices.size(); start += kRowsPerStatement) {
    QStringList rows;
    SqlParameters parameters;
    for (size_t i = start; i < std::min(invoices.size(), start + kRowsPerStatement); ++i) {
      const Invoice& invoice = invoices[i];
      // Parameter names restart at 0 in each batch: `invoices[400]` binds `i0`, `p0`, `o0` and
      // `b0` in the second statement.
      const QString n = QString::number(i - start);
      rows << QStringLiteral("(CAST(:i%1 AS INTEGER), %2, %3, %4)")
                  .arg(n, real(QStringLiteral("p") + n), real(QStringLiteral("o") + n),
                       real(QStringLiteral("b") + n));
      parameters.insert(QStringLiteral("i") + n, invoice.id);
      parameters.insert(QStringLiteral("p") + n, invoice.paid);
      parameters.insert(QStringLiteral("o") + n, invoice.outstanding);
      // A typed null for an invoice with no previous balance: the COALESCE below then keeps the
      // stored `pbalance`.
      parameters.insert(QStringLiteral("b") + n, invoice.previousBalance
                                                     ? QVariant(*invoice.previousBalance)
                                                     : QVariant(QMetaType::fromType<double>()));
    }
    main.execute(
        QStringLiteral(R"(WITH v (id, paid, outstanding, pbalance) AS (VALUES %1) )"
                       R"(UPDATE "Sales_Main" SET "Paid" = v.paid, "outstanding" = v.outstanding, )"
                       R"("pbalance" = COALESCE(v.pbalance, "Sales_Main"."pbalance") FROM v )"
                       R"(WHERE "Sales_Main"."Sales_Main_Id" = v.id)")
            .arg(rows.join(QStringLiteral(", "))),
        parameters);
  }
}

} // namespace

void recomputeInvoiceBalances(DataModule& sdata) {
  const bool server = readMainDatabaseSettings(sdata.companyAdo()).kind == DatabaseKind::Server;
  Connection& main = sdata.markitingAdo();
  Transaction transaction(main);
  // The totals are rebuilt first, so the balance read next matches the documents.
  rebuild(main, customerTotals(server));
  // Invoices that were never posted are not in the customer's balance: they take no part.
  const QueryResult rows = main.query(
      QStringLiteral(
          R"(SELECT h."Sales_Main_Id", h."Costumer_Id", h."Net_Amount", %1 )"
          R"(FROM "Sales_Main" h JOIN "Costumers" c ON c."Costumer_id" = h."Costumer_Id" )"
          R"(WHERE h."outstanding" <> 0 AND h."Save1" = 1 )"
          R"(ORDER BY h."Costumer_Id", h."Sales_Main_Id")")
          .arg(partyBalanceSql(QStringLiteral("c."), QStringLiteral(R"(COALESCE(c."cr", 0))"),
                               QStringLiteral(R"(COALESCE(c."dr", 0))"))));
  std::vector<Invoice> invoices;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    invoices.push_back({rows.value(i, 0).toInt(),
                        rows.value(i, 1).toInt(),
                        asNumber(rows.value(i, 3)),
                        asNumber(rows.value(i, 2)),
                        0,
                        0,
                        {}});
  // `i` runs up to `size()` so that the last customer's run is also allocated. For customers [5,
  // 5, 9], `i = 2` closes run [0, 2) and `i = 3` closes run [2, 3). An empty list allocates
  // nothing.
  for (size_t first = 0, i = 1; i <= invoices.size(); ++i)
    if (i == invoices.size() || invoices[i].customer != invoices[first].customer) {
      allocate(std::span(invoices).subspan(first, i - first), invoices[first].customerBalance);
      first = i;
    }
  write(main, invoices);
  transaction.commit();
  // Reopened only after the commit, with the filter cleared, so open views show every row with the
  // new figures.
  for (const QString& name : {QStringLiteral("Costumers"), QStringLiteral("Sales_Transection")})
    if (RecordSet& recordSet = sdata.recordSet(name); recordSet.isOpen()) {
      recordSet.setFilter(QString());
      recordSet.reopen();
    }
  // The sales headers are reopened with their current filter kept.
  if (RecordSet& headers = sdata.recordSet(QStringLiteral("Sales_Main")); headers.isOpen())
    headers.reopen();
}

} // namespace veltra::store
