#pragma once

#include <QString>

namespace veltra::store {

// The balance rule of every party row: (opening credit + cr) - (opening debit + dr); empty
// amounts count as 0.
double partyBalance(double openingCredit, double credits, double openingDebit, double debits);

// The same rule in SQL over a party row's stored values. `row` prefixes the row's columns
// ("t." or empty); `credits` and `debits` are the SQL of its `cr` and `dr`, so that an
// update can apply the rule to the values it is about to store.
QString partyBalanceSql(const QString& row, const QString& credits, const QString& debits);

} // namespace veltra::store
