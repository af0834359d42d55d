#pragma once

#include "session/session.h"
#include "stock/stock_messages.h"

namespace veltra::stock {

// The operations of the current purchase invoice of the shared purchase headers, each in
// one transaction: a refusal or a database error leaves everything as it was.

// Finishes the lines ("&Save"): prices foreign lines at the invoice's rate, then spreads the
// invoice's other costs into each line's cost price in proportion to its price (nothing when
// the net amount is 0); the header's rule has the cash supplier pay the whole net amount.
// Returns false, changing nothing, for a posted invoice; refuses an invoice without lines.
bool finishPurchase(shell::Session& session);

// Posts the invoice (payment panel "Save"): receives its lines into stock with their costs
// and prices, charges the supplier's account and records the cash paid. Returns false,
// changing nothing, for an invoice already posted (here or at another workstation).
bool postPurchase(shell::Session& session);

// Reopens a posted invoice ("Edit Invoice") once `confirm` agrees: takes its quantities out
// of stock again and removes its supplier and cash effects, exactly as the posting recorded
// them; item costs and prices stay as the posting left them. Returns false, changing
// nothing, for an open invoice or when the user cancels.
bool unpostPurchase(shell::Session& session, const Confirm& confirm);

} // namespace veltra::stock
