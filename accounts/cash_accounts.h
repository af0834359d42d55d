#pragma once

#include "store/connection.h"

#include <QString>

namespace veltra::accounts {

// The balance rule of a cash or bank account row, in SQL over the row's opening amounts and
// the SQL of its running totals: `ODR` + `DR` - (`OCR` + `CR`), empty amounts counting as 0,
// so that a positive balance is money held.
QString cashAccountBalanceSql(const QString& debits, const QString& credits);

// Adds to an account's running `DR` and `CR` (negative amounts take off) and applies the
// balance rule, in one statement that adds to the stored values.
void addToCashAccountTotals(store::Connection& main, int account, double dr, double cr);

} // namespace veltra::accounts
