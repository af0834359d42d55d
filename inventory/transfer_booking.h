#pragma once

#include "session/session.h"
#include "stock/stock_messages.h"
#include "store/connection.h"

namespace veltra::stock {

// Where a transfer takes goods from and to, in the order of the window's choice.
enum class TransferKind { MainToStore = 0, StoreToStore = 1, StoreToMain = 2 };

bool takesFromStore(TransferKind kind);
bool bringsToStore(TransferKind kind);

// The kind and the stores chosen in the transfer window (0: none chosen).
struct TransferRoute {
  TransferKind kind = TransferKind::MainToStore;
  int from = 0;
  int to = 0;
};

// Books the transfer along the route in one transaction: every line takes its quantity out of
// its source (the first item row of its code in the main stock, or every row of the "From"
// store carrying the code) and adds it to its destination (every row of the "To" store
// carrying the code, a new row when there is none, or the item in the main stock).
// Quantities are not checked: a source may go negative. The header and lines record the
// stores the goods left and went to. Returns false, changing nothing, for a transfer booked
// already (here or at another workstation); refuses, changing nothing, a route without the
// stores its kind needs, a transfer without lines, and a line whose source holds no row of
// its item.
bool bookTransfer(store::Connection& main, int transfer, const TransferRoute& route);

// "Save" on the current transfer of the shared transfer headers: refuses a transfer without
// lines, returns false for a saved one or when `confirm` declines, else books it and shows
// what changed: the transfer, the item list with no filter and the store rows.
bool saveTransfer(shell::Session& session, const TransferRoute& route, const Confirm& confirm);

} // namespace veltra::stock
