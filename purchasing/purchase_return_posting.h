#pragma once

#include "session/session.h"
#include "stock/stock_messages.h"

namespace veltra::stock {

// Closes the current purchase return ("Closing Invoice" "Save"), in one transaction: its
// goods go out of stock, the supplier's account is debited the net amount and credited the
// cash received, and the cash journal records what was received. Item costs are not
// touched. False when the return was saved already, here or at another workstation;
// nothing is written twice.
bool closePurchaseReturn(shell::Session& session);

// "Edit": once `confirm` agrees, takes back exactly what the closing wrote and opens the
// return again, in one transaction. False when nothing was done (not saved, cancelled, or
// reopened elsewhere first).
bool reopenPurchaseReturn(shell::Session& session, const Confirm& confirm);

} // namespace veltra::stock
