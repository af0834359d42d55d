#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::accounts {

// "Report by" of the customer balance list: every customer, one area's or one salesman's.
struct BalanceListChoice {
  enum class By { All, Area, Salesman };
  By by = By::All;
  int id = 0; // the chosen area or salesman
};

// The customer filter of the list (only balances that are not 0) or of the printed report
// (every balance) for a choice.
QString customerBalanceFilter(const BalanceListChoice& choice, bool nonZeroOnly);

// Rebuilds the customer totals, then shows the list's customers in the shared customer set.
void showCustomerBalances(store::DataModule& sdata, const BalanceListChoice& choice);

// The sum of the stored balances of the list's customers.
double customerBalanceTotal(store::DataModule& sdata, const BalanceListChoice& choice);

// "Exit": empties the company database's work table and removes the customer filter.
void closeCustomerBalances(store::DataModule& sdata);

} // namespace veltra::accounts
