#pragma once

#include "store/data_module.h"
#include "store/recomputed_totals.h"

#include <vector>

namespace veltra::store {

// Every stored total the rebuilds keep: item and store quantities, customer, supplier and
// salesman totals, cash-account totals.
std::vector<RecomputedTotal> checkedTotals(bool serverKind);

// The check: every stored total that differs from its documents, read-only. Items first,
// then parties, then accounts.
std::vector<Drift> checkTotals(DataModule& sdata);

// The drift as lines of text: a heading, then one line per difference with its kind, key,
// name, column, stored value, recomputed value and difference, tab-separated.
QStringList driftLines(const std::vector<Drift>& drift);

} // namespace veltra::store
