#pragma once

#include "reports/printable.h"
#include "store/data_module.h"

namespace veltra::stock {

// The count report ("&Print" of the inventory window): the company's name and logo, the
// count's number and date, and per line the code, name, category, quantity, cost and sale
// prices and both totals, with the sums at the end and "Page n of m" on every page.
reports::Printable countReport(store::DataModule& sdata, int count);

} // namespace veltra::stock
