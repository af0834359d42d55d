/*
 * Holds the purchasing screen's captions, labels and messages as inline constants shared by the
 * screen, its panels and its purchase list. An ampersand, as in "&Save" or "E&xit", is a Qt
 * mnemonic: the letter after it becomes an Alt shortcut wherever the string is a button or label
 * text. Code that finds a button by its caption must use the same constant, because the ampersand
 * is part of the string.
 */
#pragma once

#include <QString>

// The captions and messages of the purchasing screen and its purchase list, as the user
// reads them.
namespace veltra::stock::ui::purchaseTexts {

inline const QString caption = QStringLiteral("Purchasing Entry");
inline const QString listCaption = QStringLiteral("Purchase List");

inline const QString createInvoice = QStringLiteral("Create Invoice");
inline const QString supplier = QStringLiteral("S&upplier");
inline const QString cashSupplier = QStringLiteral("X");
inline const QString deleteOne = QStringLiteral("Del One");
inline const QString deleteAll = QStringLiteral("Del All");
inline const QString save = QStringLiteral("&Save");
inline const QString editInvoice = QStringLiteral("Edit Invoice");
inline const QString createNewItem = QStringLiteral("Creat New Item");
inline const QString stockList = QStringLiteral("Stock List");
inline const QString itemHistory = QStringLiteral("Item &History");
inline const QString storesQuantity = QStringLiteral("Stores Qty");
inline const QString print = QStringLiteral("&Print");
inline const QString exit = QStringLiteral("E&xit");
// "Save" here is a different string from "&Save" above, so the two buttons cannot be mistaken for
// each other in a caption lookup.
inline const QString postSave = QStringLiteral("Save");
inline const QString cancel = QStringLiteral("Cancel");

inline const QString searchByRefno = QStringLiteral("Search by Refno");
inline const QString foreignCurrency = QStringLiteral("Forgen Currency");
inline const QString partial = QStringLiteral("Partial");
inline const QString searchSupplier = QStringLiteral("Search Supplier");
inline const QString addNewSupplier = QStringLiteral("Add new Supplier");

inline const QString itemNotFound = QStringLiteral("Item not found ");
inline const QString recordNotFound = QStringLiteral("Record Not found");
inline const QString confirmCashSupplier = QStringLiteral("Are you sure ");
inline const QString confirmDeleteAll = QStringLiteral("Are you sure to delete all items ");
inline const QString confirmDeleteOne = QStringLiteral("Are you sure to delete");
inline const QString deletingTitle = QStringLiteral("Deleting.. ");

// The caller mark of the item windows for this screen.
inline const QString itemMark = QStringLiteral("Pur");

} // namespace veltra::stock::ui::purchaseTexts
