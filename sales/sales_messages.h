#pragma once

#include <QString>

// The fixed texts of sales invoices, as the user reads them.
namespace veltra::sales::messages {

inline const QString cashCostumer = QStringLiteral("Cash Costumer"); // a new header's customer
inline const QString cashCustomer = QStringLiteral("Cash Customer"); // a new line's customer
inline const QString noMoreQuantity = QStringLiteral("No more QTY available in Stock");
inline const QString creditLimit =
    QStringLiteral("Cannot sale to this customer due to Balance limetation");
inline const QString confirmEdit = QStringLiteral("Are you sure to Edit this Invoice");
inline const QString readyForEditing = QStringLiteral("Invoice is ready for Editting");
inline const QString ledgerDescription = QStringLiteral("Sales Invoice - Ref No");
inline const QString invoiceCommission = QStringLiteral("Invoice Profit Commision  ");
inline const QString quantityCommission = QStringLiteral("QTY - Commisionn ");
inline const QString collectionCommission = QStringLiteral("Recury Commision - ");
inline const QString cashDescription = QStringLiteral("Sales Invoice ");

} // namespace veltra::sales::messages
