#pragma once

#include "reports/printable.h"
#include "store/data_module.h"
#include "store/filter_expression.h"

namespace veltra::stock {

// The stock list ("Stock Report"): the items the condition selects, by category and grouped
// under its name, with quantity, cost and sale price and both values; the sums at the end.
reports::Printable stockListReport(store::DataModule& sdata, const store::SqlCondition& items);

// What the price list shows: its prices raised or lowered by a percentage (the stored prices
// stay as they are), and which of its three figure columns are printed.
struct PriceListChoice {
  double percent = 0;
  bool increase = true;
  bool retail = true;
  bool wholesale = true;
  bool quantity = true;
};

// The "Price List" on Letter paper: the items the condition selects, grouped by category, with
// each group's and the whole list's totals of the columns printed.
reports::Printable priceListReport(store::DataModule& sdata, const store::SqlCondition& items,
                                   const PriceListChoice& choice);

} // namespace veltra::stock
