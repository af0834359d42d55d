/*
 * Narrows, totals and closes the customer balance list. `choiceColumn` maps the choice to the
 * customer column it filters on: `customerBalanceFilter` uses that column in the record set's
 * filter language, and `customerBalanceTotal` uses it in SQL with the id bound.
 * `showCustomerBalances` rebuilds the totals first, so the `netbalance` values it shows are
 * current.
 */
#include "accounts/customer_balances.h"

#include "accounts/party_totals.h"

namespace veltra::accounts {

namespace {

// The condition that narrows the list to the choice, in the filter language and in SQL.
QString choiceColumn(const BalanceListChoice& choice) {
  // `All` yields an empty column, which both callers take as no narrowing.
  switch (choice.by) {
  case BalanceListChoice::By::Area:
    return QStringLiteral("areyaid");
  case BalanceListChoice::By::Salesman:
    return QStringLiteral("salesmanid");
  case BalanceListChoice::By::All:
    break;
  }
  return {};
}

} // namespace

QString customerBalanceFilter(const BalanceListChoice& choice, bool nonZeroOnly) {
  QStringList conditions;
  if (nonZeroOnly)
    conditions << QStringLiteral("netbalance <> 0");
  const QString column = choiceColumn(choice);
  // Example: `Area` with id 3 and nonZeroOnly gives "netbalance <> 0 and areyaid = 3"; `All`
  // without nonZeroOnly gives an empty filter.
  if (!column.isEmpty())
    conditions << QStringLiteral("%1 = %2").arg(column).arg(choice.id);
  return conditions.join(QStringLiteral(" and "));
}

void showCustomerBalances(store::DataModule& sdata, const BalanceListChoice& choice) {
  store::recomputeCustomerTotals(sdata);
  store::RecordSet& customers = sdata.recordSet(QStringLiteral("Costumers"));
  customers.setFilter(customerBalanceFilter(choice, true)); // fetches afresh when open
  if (!customers.isOpen())
    customers.open();
}

double customerBalanceTotal(store::DataModule& sdata, const BalanceListChoice& choice) {
  QString sql =
      QStringLiteral(R"(SELECT SUM("netbalance") FROM "Costumers" WHERE "netbalance" <> 0)");
  store::SqlParameters parameters;
  const QString column = choiceColumn(choice);
  if (!column.isEmpty()) {
    sql += QStringLiteral(" AND %1 = :id").arg(store::SqlDialect::quote(column));
    parameters.insert(QStringLiteral("id"), choice.id);
  }
  return store::asNumber(sdata.markitingAdo().scalar(sql, parameters));
}

void closeCustomerBalances(store::DataModule& sdata) {
  // The work table is emptied on the company connection, and the filter is cleared so other users
  // of the shared customer set see every customer.
  sdata.companyAdo().execute(QStringLiteral(R"(DELETE FROM "TransactionTmp")"));
  sdata.recordSet(QStringLiteral("Costumers")).setFilter(QString());
}

} // namespace veltra::accounts
