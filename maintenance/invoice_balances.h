#pragma once

#include "store/data_module.h"

namespace veltra::store {

// Re-allocates what each customer has paid over that customer's posted invoices with an
// amount outstanding, oldest first: the customer totals are rebuilt, every such invoice is
// taken as unpaid, and the part of their sum the customer's balance does not account for
// pays them in invoice order. An invoice paid in full has `outstanding` and `pbalance` 0; the
// first one left open keeps the outstanding amount of the one before it in `pbalance`.
// One transaction; the sales headers are read again.
void recomputeInvoiceBalances(DataModule& sdata);

} // namespace veltra::store
