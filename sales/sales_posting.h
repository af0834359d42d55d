#pragma once

#include "session/session.h"

namespace veltra::sales {

// Posts the current invoice of the shared sales headers ("Save" of the payment panel): takes
// its items out of stock, marks it saved, charges the customer's account, credits the
// salesman's commissions and records the cash received, all in one transaction. Returns
// false, changing nothing, for an invoice already saved. A customer over the credit limit
// throws a Refusal; a database error rolls everything back and leaves the invoice open.
bool postInvoice(shell::Session& session);

// Reopens the current invoice for changes ("Edit Invoice", once the user has confirmed):
// undoes what the posting wrote, in one transaction. Returns false, changing nothing, for
// an invoice that is not saved.
bool reopenInvoice(shell::Session& session);

} // namespace veltra::sales
