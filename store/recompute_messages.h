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

// Ours: the check of the stored totals and its window.
inline const QString check = QStringLiteral("Check");
inline const QString print = QStringLiteral("Print");
inline const QString repair = QStringLiteral("Repair");
inline const QString exit = QStringLiteral("Exit");
inline const QString allInStep = QStringLiteral("Every stored total agrees with its documents.");
inline const QString differencesFound = QStringLiteral("%1 stored totals differ from their documents.");
inline const QString confirmRepair = QStringLiteral(
    "Rebuild every item, store, customer, supplier and cash-account total from its documents?");

// Ours: the document numbers must be numbers the engines can give.
inline const QString documentNumberBelowOne =
    QStringLiteral("Each document number must be a whole number of at least 1.");

} // namespace veltra::store::recomputeMessages
