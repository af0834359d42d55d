#pragma once

#include <QString>

// The fixed texts of purchase returns, as the user reads them.
namespace veltra::stock::returnMessages {

inline const QString confirmEdit = QStringLiteral("Are sure to Edit Purchase Return ");
inline const QString confirmDelete = QStringLiteral("Are you sure to Delete ");
inline const QString invoiceNotFound = QStringLiteral("Purchase Invoice Not Found");
// The supplier ledger row: this text and the return number.
inline const QString ledgerDescription = QStringLiteral("Purchase Return Ref No ");
inline const QString cashDescription = QStringLiteral("Purchase return ");
inline const QString transactionType = QStringLiteral("PR");

} // namespace veltra::stock::returnMessages
