#pragma once

#include <QString>

// The texts the item-flow journal writes into `Description`, each followed by the count
// number or the party's name.
namespace veltra::stock::flowTexts {

inline const QString count = QStringLiteral("Enventory # ");
inline const QString sale = QStringLiteral("Sales: ");
inline const QString purchase = QStringLiteral("Purchase: ");
inline const QString salesReturn = QStringLiteral("S-Return: ");
inline const QString purchaseReturn = QStringLiteral("P-Return: ");
inline const QString toStore = QStringLiteral("To store: ");
inline const QString fromStore = QStringLiteral("From store: ");
inline const QString adjustment = QStringLiteral("");

} // namespace veltra::stock::flowTexts
