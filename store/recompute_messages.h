#pragma once

#include <QString>

// The confirmations and messages of the maintenance recomputations, as the user sees them.
namespace veltra::store::recomputeMessages {

inline const QString confirmLocalQuantities =
    QStringLiteral("Are you Sure to Update All Stock and Stores Qty");
inline const QString localQuantitiesUpdated =
    QStringLiteral("All Stock and Stores Qty has been updated");
inline const QString confirmServerQuantities = QStringLiteral("Are sure to Update Qty");
inline const QString serverQuantitiesUpdated = QStringLiteral("All Qty Updated finid");
inline const QString confirmZeroQuantities = QStringLiteral("Are you Sure to Make all qty Zero");
inline const QString quantitiesZero = QStringLiteral("All qty in Stock Now Zero");
inline const QString confirmDocumentNumbers = QStringLiteral("Are you Sure to re-set the Dod Ref #");
inline const QString confirmProfits = QStringLiteral("Are you sure to Update profit");
inline const QString profitsUpdated = QStringLiteral("All profit update");
inline const QString transactionsUpdated = QStringLiteral("Transaction updated");

// Ours: the document numbers must be numbers the engines can give.
inline const QString documentNumberBelowOne =
    QStringLiteral("Each document number must be a whole number of at least 1.");

} // namespace veltra::store::recomputeMessages
