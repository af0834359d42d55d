#pragma once

#include "accounts/customer_balances.h"
#include "reports/printable.h"

namespace veltra::accounts {

// "Print A4" / "Print- A5" of the customer balance list: every customer of the choice, zero
// balances included, after the customer totals are rebuilt. `areaCaption` and
// `salesmanCaption` are what the report heads with ("All Area", the area's name, ...).
using CustomerBalanceReport = reports::Printable;
CustomerBalanceReport customerBalanceReport(store::DataModule& sdata,
                                            const BalanceListChoice& choice, bool a5,
                                            const QString& areaCaption,
                                            const QString& salesmanCaption);

} // namespace veltra::accounts
