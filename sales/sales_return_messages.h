#pragma once

#include <QString>

// The fixed texts of sales returns, as the user reads them.
namespace veltra::sales::returnMessages {

inline const QString cashCustomer = QStringLiteral("Cash Customer");
inline const QString noItemEntered = QStringLiteral("You not enter any item ");
inline const QString confirmEdit = QStringLiteral("Are you sure to Edit this Invoice");
inline const QString ledgerDescription = QStringLiteral("Sales Return - Ref No ");
inline const QString paidLedgerDescription = QStringLiteral("S/Retun Amount Paid - Ref No ");
inline const QString cashDescription = QStringLiteral("Sales Return ");
inline const QString transactionType = QStringLiteral("SR");
inline const QString savedNoInsert = QStringLiteral("You cannot insert items in save Mode");
inline const QString savedNoEdit = QStringLiteral("Save Transection cannot be edit");
inline const QString confirmRetrieve =
    QStringLiteral("Are you sure to retrive all items for return");
inline const QString confirmDeleteAll = QStringLiteral("Are you sure to Delete all ");
inline const QString returnNotFound = QStringLiteral("Invoice Not found");
inline const QString lineAdded = QStringLiteral("Item Addres to Return");
// Not a text of the old system: an invoice still open never gave its goods out.
inline const QString invoiceNotSaved =
    QStringLiteral("Sales invoice %1 is not saved: its items were never sold, so they cannot be "
                   "returned.");

// Not texts of the old system: a return never takes back more than was sold.
inline const QString nothingLeftToReturn =
    QStringLiteral("%1: everything sold on this line has been returned already.");
inline const QString moreThanLeftToReturn =
    QStringLiteral("%1: only %2 of this sale are left to return.");
inline const QString invoiceReturnedAlready =
    QStringLiteral("Everything sold on invoice %1 has been returned already.");

} // namespace veltra::sales::returnMessages
