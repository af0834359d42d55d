/*
 * Holds the cash account balance rule as SQL text, and an update that adds amounts to an account's
 * stored running totals and reuses the rule, so the stored `Balance` follows the new `DR` and
 * `CR`.
 */
#include "accounts/cash_accounts.h"

namespace veltra::accounts {

QString cashAccountBalanceSql(const QString& debits, const QString& credits) {
  return QStringLiteral(R"((COALESCE("ODR", 0) + %1 - (COALESCE("OCR", 0) + %2)))")
      .arg(debits, credits);
}

void addToCashAccountTotals(store::Connection& main, int account, double dr, double cr) {
  // The new totals are passed as expressions over the stored values, not as column names, because
  // SET reads the old values. Example: ODR 100, DR 50, :dr 20, OCR 0, CR 10, :cr 0 gives a balance
  // of 100 + 70 - 10 = 160.
  const QString debits = QStringLiteral(R"((COALESCE("DR", 0) + :dr))");
  const QString credits = QStringLiteral(R"((COALESCE("CR", 0) + :cr))");
  main.execute(QStringLiteral(R"(UPDATE "Cash_Accounts" SET "DR" = %1, "CR" = %2, "Balance" = %3 )"
                              R"(WHERE "ID" = :account)")
                   .arg(debits, credits, cashAccountBalanceSql(debits, credits)),
               {{QStringLiteral("dr"), dr},
                {QStringLiteral("cr"), cr},
                {QStringLiteral("account"), account}});
}

} // namespace veltra::accounts
