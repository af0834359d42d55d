/*
 * Holds the fixed table of user rights that "User and Rights" shows and that the user operations
 * walk to set a whole group or copy another user's rights. Each entry pairs a window group with a
 * `Users` column and a check-box caption. The table's order is the on-screen order and also the
 * column order of the copy query, so both stay in step by reading the same span.
 */
#include "session/rights.h"

namespace veltra::shell {

namespace {

// Columns are spelled exactly as in `Users`, and a caption may differ from its column, as
// `Invoice` shown as "Discount"; each group's entries sit together.
constexpr RightBox kRightBoxes[] = {
    {"Sales", "Sales", "Sales"},
    {"Sales", "Sales_Return", "Sales_Return"},
    {"Sales", "Invoice", "Discount"},
    {"Sales", "pos", "POS"},
    {"Sales", "sedit", "Sales Invoice Editing"},
    {"Sales", "salesreturnedit", "Sales Return Edit"},
    {"Purchase", "Purchase", "Purchase"},
    {"Purchase", "Purchase_Return", "Purchase Return"},
    {"Purchase", "pedit", "Purchase Invoice Editing"},
    {"Reports", "transaction", "Transaction Reports"},
    {"Reports", "Reports_Purchase", "Purchase Reports"},
    {"Reports", "Reports_Sales", "Sales Reports"},
    {"Reports", "profit", "Profit"},
    {"Stock", "Enventory", "Inventory"},
    {"Stock", "catagory", "Categories"},
    {"Stock", "stock", "Stock"},
    {"Stock", "stockprogress", "Stock Progress"},
    {"Stock", "expireitems", "Expire Items"},
    {"Stock", "deletedata", "Delete Data"},
    {"Stock", "barcodelabels", "Barcode Lables"},
    {"Stock", "salesmane", "Salesman File"},
    {"Stock", "catagoryflow", "Item Flow"},
    {"Stock", "pprice", "Show Purchase Price"},
    {"Stock", "qtyedit", "Protect  Qty Edit"},
    {"File", "costumers", "Customers"},
    {"File", "UsersAdmin", "Users"},
    {"File", "supliers", "Suppliers"},
    {"File", "backup", "Backup"},
    {"File", "setup", "Setup"},
    {"File", "custedit", "Customers Opening Balance"},
    {"File", "supedit", "Suppliers Opening Balance"},
    {"Cash", "cashpaid", "Payment Paid"},
    {"Cash", "cash", "Cash Transaction"},
    {"Cash", "cashadjust", "Payment Adjustment"},
    {"Cash", "cashother", "Cash Other Entry"},
    {"Cash", "cashtransfer", "Account to Account Transfer"},
    {"Cash", "cashdel", "Cash Transaction Deletion"},
};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const RightBox> rightBoxes() { return kRightBoxes; }

} // namespace veltra::shell
