#pragma once

#include <QString>

// Texts of the adjustments made on an item that the old system did not have.
namespace veltra::stock::adjustmentMessages {

inline const QString quantityTyped = QStringLiteral("Qantity typed on the item");
inline const QString openingBalanceTyped = QStringLiteral("O- Balance typed on the item");
inline const QString noSuchItem = QStringLiteral("There is no item with the code %1.");

} // namespace veltra::stock::adjustmentMessages
