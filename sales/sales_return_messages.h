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

} // namespace veltra::sales::returnMessages
