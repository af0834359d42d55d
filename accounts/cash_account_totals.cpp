/*
 * Builds the description of the cash account totals and runs it. `cashAccountTotals` gives
 * `rebuild` the target table and key, a query that sums `DR` and `CR` per account over the bank
 * journal, and the SQL that sets `DR`, `CR` and `Balance` from those sums.
 * `recomputeCashAccountTotals` runs the rebuild in one transaction and then refreshes the shared
 * record set.
 */
#include "accounts/cash_account_totals.h"

#include "accounts/cash_accounts.h"
#include "store/transaction.h"

namespace veltra::store {

RecomputedTotal cashAccountTotals() {
  // COALESCE turns a missing sum into 0, so an account that has no row in the summary `s` gets 0
  // and 0.
  const QString debits = QStringLiteral("COALESCE(s.debits, 0)");
  const QString credits = QStringLiteral("COALESCE(s.credits, 0)");
  return {QStringLiteral("account"),
          QStringLiteral("Cash_Accounts"),
          QStringLiteral("ID"),
          QStringLiteral(R"("ID")"),
          QStringLiteral(R"("accountname")"),
          QStringLiteral(R"(SELECT "cashacountid" AS k, SUM("DR") AS debits, SUM("CR") AS credits )"
                         R"(FROM "cashacounttransaction" GROUP BY "cashacountid")"),
          {QStringLiteral("debits"), QStringLiteral("credits")},
          {{QStringLiteral("DR"), debits},
           {QStringLiteral("CR"), credits},
           {QStringLiteral("Balance"), accounts::cashAccountBalanceSql(debits, credits)}}};
}

void recomputeCashAccountTotals(DataModule& sdata) {
  Connection& main = sdata.markitingAdo();
  Transaction transaction(main);
  rebuild(main, cashAccountTotals());
  transaction.commit();
  RecordSet& accounts = sdata.recordSet(QStringLiteral("Cash_Accounts"));
  // Only an open record set is refreshed. Its filter is cleared before the reopen, so every
  // account shows with its new totals.
  if (accounts.isOpen()) {
    accounts.setFilter(QString());
    accounts.reopen();
  }
}

} // namespace veltra::store
