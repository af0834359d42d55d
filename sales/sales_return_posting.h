#pragma once

#include "session/session.h"

#include <functional>

namespace veltra::sales {

// Saves the current sales return (its payment panel's "Save"), in one transaction: the goods
// go back into stock, the customer is credited the net amount and the cash paid back, and
// the cash journal records what was paid. False when the return was saved already, here or
// at another workstation; nothing is written twice.
bool postSalesReturn(shell::Session& session);

// "Edit Invoice": with the right to edit returns and the user's confirmation, takes back
// exactly what the return's save wrote and opens it again, in one transaction. False when
// nothing was done (no right, not saved, cancelled, or reopened elsewhere first).
bool reopenSalesReturn(shell::Session& session, const std::function<bool(const QString&)>& confirm);

} // namespace veltra::sales
