#pragma once

#include <QString>

// The fixed texts of the party account windows, as the user reads them.
namespace veltra::accounts::messages {

inline const QString confirmCustomerDelete = QStringLiteral("Are you sure to delete ");
inline const QString confirmDelete = QStringLiteral("Are you sure to Delete");
inline const QString confirmUnlink = QStringLiteral("Are you sure to Unlink ");
inline const QString confirmRemoveSalesman =
    QStringLiteral("Are you sure to Delete Salesman from this costumer");
inline const QString confirmRemoveWhatsAppGroup =
    QStringLiteral("Are you sure to Delete WhatsApp Group");
inline const QString confirmAddCategories =
    QStringLiteral("Are you sure to Add new Catagory from Catagory File");
// Our own: an amount box holding something that is not a number.
inline const QString notANumber =
    QStringLiteral("\"%1\" is not a number. Please type the amount in digits.");
// Our own: an area still chosen by customers keeps them from losing it.
inline const QString areaInUse =
    QStringLiteral("This area is used by %1 customer(s) and cannot be deleted.");

} // namespace veltra::accounts::messages
