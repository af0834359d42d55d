/*
 * Both forms of the party balance rule: credits raise it and debits lower it, so opening cr 100,
 * cr 50, opening dr 30 and dr 20 give 100.
 */
#include "accounts/party_balance.h"

namespace veltra::store {

double partyBalance(double openingCredit, double credits, double openingDebit, double debits) {
  return (openingCredit + credits) - (openingDebit + debits);
}

QString partyBalanceSql(const QString& row, const QString& credits, const QString& debits) {
  return QStringLiteral(
             R"((COALESCE(%1"Start_balance_cr", 0) + %2) - (COALESCE(%1"Start_balance_dr", 0) + %3))")
      .arg(row, credits, debits);
}

} // namespace veltra::store
