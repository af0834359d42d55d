#pragma once

#include "session/session.h"

namespace veltra::sales {

// Registers the record rules of sales returns on their shared record sets: a new return's
// defaults, the line arithmetic with the item's cost and the profit, the header's totals
// after every line, and the deduction and tax of the header.
void installSalesReturnRules(shell::Session& session);

// The return's `TotalBalance` (`pbalance` − `remainingamount`) over a header row named `t`.
QString returnTotalBalanceSql();

// Brings the current return's totals up to its lines: Σ `T_Prince` and Σ `profit`, then the
// header saved (its pre-save rule takes off the deduction and adds the tax).
void totalReturnLines(store::DataModule& sdata);

// Makes the current return ready for its payment ("&Save"): refuses a return without lines;
// the cash customer is paid the whole net amount back. False for a return already saved.
bool prepareReturnPayment(shell::Session& session);

} // namespace veltra::sales
