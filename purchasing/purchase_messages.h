#pragma once

#include <QString>

// The fixed texts of purchase invoices and their posting, as the user reads them.
namespace veltra::stock::messages {

inline const QString cashSupplier = QStringLiteral("Cash Supplier");
inline const QString noItemEntered = QStringLiteral("You not enter any item");
inline const QString confirmEditPurchase = QStringLiteral("Are you sure to Edit this Invoice");
// The supplier ledger row: this text, the invoice number, a blank and the remarks.
inline const QString purchaseLedgerDescription = QStringLiteral("Purchase Invoice Ref No ");
// The cash journal row: the supplier's name, this text and the invoice number.
inline const QString purchaseCashDescription = QStringLiteral(" Ref No ");
inline const QString purchaseTransactionType = QStringLiteral("PI");

} // namespace veltra::stock::messages
