#pragma once

#include "store/data_module.h"
#include "store/recomputed_totals.h"

namespace veltra::store {

// Each supplier's `dr` and `cr` as the sums of the supplier ledger, and `netbalance` by the
// balance rule. A supplier without ledger rows gets 0 and 0.
RecomputedTotal supplierTotals();

// The same for customers and their ledger. With `emptyWithoutRows` (the server form) a
// customer without ledger rows gets empty totals, which the balance rule reads as 0.
RecomputedTotal customerTotals(bool emptyWithoutRows);

// The same for salesmen (`balance` by the balance rule) and their commission ledger.
RecomputedTotal salesmanTotals();

// Rebuilds the supplier totals in one transaction; the shared supplier and ledger record
// sets show them, with their filters cleared.
void recomputeSupplierTotals(DataModule& sdata);

// The same for customers, as the database kind in use does, and for salesmen.
void recomputeCustomerTotals(DataModule& sdata);
void recomputeSalesmanTotals(DataModule& sdata);

// "Update Transactions": the supplier totals, then the customer totals.
void updateTransactions(DataModule& sdata);

} // namespace veltra::store
