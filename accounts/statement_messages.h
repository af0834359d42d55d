#pragma once

#include <QString>

// The fixed texts of the statement windows, as the user reads them.
namespace veltra::accounts::statementTexts {

inline const QString statementSent = QStringLiteral("Statment Sended to WhatsApp");
inline const QString fullStatementSent = QStringLiteral("Sended to WhatsApp");
// Our own: a statement needs its party.
inline const QString chooseCustomer = QStringLiteral("Please choose the customer first.");
inline const QString chooseSupplier = QStringLiteral("Please choose the supplier first.");

} // namespace veltra::accounts::statementTexts
