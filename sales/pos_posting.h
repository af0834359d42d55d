#pragma once

#include "session/session.h"

namespace veltra::sales {

// Posts the current sale of the point-of-sale screen ("Save/Print"), in one transaction: the
// lines' items out of stock (found by the line's barcode), one cash-journal row for the net
// amount, and the header closed as paid. No customer ledger, commission or line copies.
// Returns false, changing nothing, for a sale already posted (here or at another station).
// A net amount above 9,900,000 throws a Refusal ("Please check the data"). "Edit Invoice"
// (reopenInvoice) undoes it.
bool postPointOfSaleSale(shell::Session& session);

} // namespace veltra::sales
