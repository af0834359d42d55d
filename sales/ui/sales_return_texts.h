/*
 * Holds the visible captions of the Sales Return and search windows as inline constants, so every
 * file that includes this header shares one definition. The return window also finds and enables
 * its buttons by these same strings, so changing a caption changes both the label and the lookup
 * key. An ampersand marks the Alt shortcut letter.
 */
#pragma once

#include <QString>

// The captions of the "Sales Return" window and its search window, as the user reads them.
namespace veltra::sales::ui::returnTexts {

inline const QString caption = QStringLiteral("Sales Return");
inline const QString searchCaption = QStringLiteral("Sales Return Search");

inline const QString createNew = QStringLiteral("&Creat New");
inline const QString customer = QStringLiteral("C&ustomer");
inline const QString retrieveBySale = QStringLiteral("Retrive by Sale ID");
inline const QString find = QStringLiteral(":::");
inline const QString allSalesInvoices = QStringLiteral("All Sales  Invoices");
inline const QString showHistory = QStringLiteral("Show History");
inline const QString deleteOne = QStringLiteral("Delete One");
inline const QString deleteAll = QStringLiteral("Delet All");
inline const QString save = QStringLiteral("&Save");
// This caption is kept apart from save ("&Save") because it labels the payment panel's button, not
// the window's.
inline const QString postSave = QStringLiteral("Save");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString editInvoice = QStringLiteral("Edit Invoice");
inline const QString print = QStringLiteral("&Print");
inline const QString invoiceSearch = QStringLiteral("Invoice Search");
inline const QString invoiceType = QStringLiteral("Invoice Type");
inline const QString exit = QStringLiteral("E&xit");
inline const QString all = QStringLiteral("All");
inline const QString history = QStringLiteral("Sales History for current item");

} // namespace veltra::sales::ui::returnTexts
