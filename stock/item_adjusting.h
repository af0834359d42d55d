#pragma once

#include "session/session.h"
#include "stock/stock_messages.h"

namespace veltra::stock {

// The changes of stock made on an item itself in the Items window: "Transfer Qty " and a
// typed "Qantity" or "O- Balance". Each is a posted document, and documents live above the
// item master, so the program hands the window an implementation; without one, the button
// and the two boxes stay locked.
class ItemAdjusting {
public:
  virtual ~ItemAdjusting() = default;

  // "Transfer Qty ": breaks one unit of the current item's main item (`Maib_Code`) into
  // `mainitemqty` units of the current item. Asks through `confirm` once its checks pass;
  // false, changing nothing, when the user cancels. The current item stays current.
  virtual bool convertFromMainItem(shell::Session& session, const Confirm& confirm) const = 0;
  // Brings the item's quantity to the typed value.
  virtual void setQuantity(shell::Session& session, int code, double typed) const = 0;
  // Brings the item's counted opening balance (`Qty_Enventory`) to the typed value; the
  // quantity moves with it, as it holds the opening balance.
  virtual void setOpeningBalance(shell::Session& session, int code, double typed) const = 0;
};

} // namespace veltra::stock
