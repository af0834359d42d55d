#include "accounts/party_balance.h"

#include <cmath>

namespace veltra::store {

double partyBalance(double openingCredit, double credits, double openingDebit, double debits) {
  return (std::trunc(openingCredit) + credits) - (openingDebit + debits);
}

QString partyBalanceSql(const QString& row, const QString& credits, const QString& debits) {
  // CAST to INTEGER truncates towards zero on SQLite; a server column is already whole.
  return QStringLiteral(
             R"((CAST(COALESCE(%1"Start_balance_cr", 0) AS INTEGER) + %2) - (COALESCE(%1"Start_balance_dr", 0) + %3))")
      .arg(row, credits, debits);
}

} // namespace veltra::store
