#pragma once

#include <QString>

// The fixed texts of inventory counts and their closing, as the user reads them.
namespace veltra::stock::messages {

inline const QString wrongCountNumber = QStringLiteral("Wrong Id entred");
inline const QString itemNotFound = QStringLiteral("Item not found");
inline const QString countLineFound = QStringLiteral("item found");
inline const QString countLineNotFound = QStringLiteral("Item Not  found");
inline const QString confirmDeleteCountLine = QStringLiteral("Are you sure to delete Item");
inline const QString confirmDeleteAllCountLines =
    QStringLiteral("Are You Sure To Delete All Items");
inline const QString confirmCloseCount = QStringLiteral("Are You Sure to Close Enventory");
inline const QString stockUpdated = QStringLiteral("Stock Updated");
inline const QString confirmAddCountItems = QStringLiteral("Are you sure to add items ");
inline const QString countItemsAdded = QStringLiteral("All Item Added");
// Not a text of the old system: every counted line names its item.
inline const QString lineWithoutCode =
    QStringLiteral("The line \"%1\" has no item code: give it one or delete it. Nothing was "
                   "saved to stock.");
// Stamped on what a count's closing records; no ledger shows it.
inline const QString countTransactionType = QStringLiteral("EN");

} // namespace veltra::stock::messages
