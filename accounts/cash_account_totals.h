#pragma once

#include "store/data_module.h"
#include "store/recomputed_totals.h"

namespace veltra::store {

// Each cash account's `DR` and `CR` as the sums of its bank journal rows, and `Balance` by
// the account balance rule. An account without journal rows gets 0 and 0.
RecomputedTotal cashAccountTotals();

// "Cash Accounts Total": rebuilds them in one transaction; the shared account record set
// shows them, with its filter cleared.
void recomputeCashAccountTotals(DataModule& sdata);

} // namespace veltra::store
