#pragma once

#include "store/data_module.h"

namespace veltra::store {

// Rebuilds each supplier's `dr` and `cr` from the supplier ledger and applies the balance
// rule to `netbalance`. A supplier without ledger rows gets 0 and 0.
void recomputeSupplierTotals(DataModule& sdata);

// Rebuilds each customer's `dr` and `cr` from the customer ledger and applies the balance
// rule to `netbalance`. On a server database a customer without ledger rows gets empty
// totals (read as 0), on the others 0 and 0.
void recomputeCustomerTotals(DataModule& sdata);

} // namespace veltra::store
