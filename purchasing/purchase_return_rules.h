#pragma once

#include "session/session.h"

namespace veltra::stock {

// Registers the record rules of purchase returns on their shared record sets: a new
// return's date and state, the line total with the header's supplier and date, the header's
// total after every line, and its deduction, tax, net and remaining amounts.
void installPurchaseReturnRules(shell::Session& session);

// The current return's total from the lines it has in the database; saves the header.
void totalPurchaseReturnLines(store::DataModule& sdata);

// Makes the current return ready for closing ("Save"): the cash supplier gives the whole
// net amount back. False, changing nothing, for a return that is saved or has no lines.
bool prepareReturnClosing(shell::Session& session);

} // namespace veltra::stock
