/*
 * Holds the purchase return window's fixed captions as shared inline constants. The window and its
 * closing panel build their buttons and rows from these strings. The window also looks its buttons
 * up by these same captions, so changing one string changes the lookup too.
 */
#pragma once

#include <QString>

// The captions of the "Purchase Return" window, as the user reads them.
namespace veltra::stock::ui::returnTexts {

inline const QString caption = QStringLiteral("Purchase Return");

inline const QString createNew = QStringLiteral("Creat New");
inline const QString save = QStringLiteral("Save");
inline const QString edit = QStringLiteral("Edit");
inline const QString deleteLine = QStringLiteral("Del");
inline const QString print = QStringLiteral("Print");
inline const QString cashSupplier = QStringLiteral("X");
inline const QString supplierName = QStringLiteral("Supplier Name");
inline const QString closingInvoice = QStringLiteral("Closing Invoice");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString totalAmount = QStringLiteral("Total Amount");
inline const QString notSaved = QStringLiteral("Invoice not Save");

} // namespace veltra::stock::ui::returnTexts
