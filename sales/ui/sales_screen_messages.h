/*
 * Holds the fixed captions and messages of the sales invoice screen as C++17 inline constants, so
 * every file that includes this header shares one QString per name. The sales window uses several
 * of them twice: as button captions and as the keys under which it stores and later looks up those
 * buttons, so a text edited here changes both together. An ampersand marks the next letter as the
 * control's Alt mnemonic, as Qt does for button and label texts.
 */
#pragma once

#include <QString>

// The captions and messages of the sales invoice screen, as the user reads them.
namespace veltra::sales::ui::texts {

inline const QString caption = QStringLiteral("VeltraSoft");
inline const QString salesSearchCaption = QStringLiteral("Sales Search");
inline const QString history = QStringLiteral("F4: History");
inline const QString invoiceSearchButton = QStringLiteral("Invoics Search");
inline const QString itemNotFound = QStringLiteral("Item not found");
inline const QString itemAlreadyFound = QStringLiteral("Item Allrady found");
inline const QString emptyInvoice = QStringLiteral("Cannot be save empty invoice");
inline const QString salesmanMissing = QStringLiteral("Please Spacify Salesman");
inline const QString invoiceNotFound = QStringLiteral("Invoice Not Found");
inline const QString printInvoice = QStringLiteral("Print Invoice ");
inline const QString invoiceNotSaved = QStringLiteral("Invoice not save");
// The sales window asks confirmDeleteOne before removing the current line, and confirmDeleteAll,
// under the title deleteTitle, before removing every line.
inline const QString confirmDeleteOne = QStringLiteral("Are you sure to delete ");
inline const QString confirmDeleteAll = QStringLiteral("Are you sure to Delete ");
inline const QString deleteTitle = QStringLiteral("Delete");

inline const QString newInvoice = QStringLiteral("F1: &New Invoice");
inline const QString saveInvoice = QStringLiteral("F2: &Save Invoice");
inline const QString updateTotal = QStringLiteral("F12: Update Total");
inline const QString editInvoice = QStringLiteral("Edit Invoice");
inline const QString deleteOneRow = QStringLiteral("Delete one Row");
// deleteOne and deleteAll name the line grid's context-menu actions; deleteAll is also the caption
// of the hidden Delete All button.
inline const QString deleteOne = QStringLiteral("Delete One");
inline const QString deleteAll = QStringLiteral("Delete All");
inline const QString save = QStringLiteral("Save");
inline const QString escCancel = QStringLiteral("Esc:Cancel");
inline const QString payment = QStringLiteral("Payment");
inline const QString percentDiscount = QStringLiteral(" % Discount");
inline const QString searchByName = QStringLiteral("Search by Name");
inline const QString itemCode = QStringLiteral("Item Code");
inline const QString barcode = QStringLiteral("Barcode");
inline const QString selectCategory = QStringLiteral("Select Catagory");
inline const QString category = QStringLiteral("Catagory");
inline const QString customer = QStringLiteral("C&ustomer");
inline const QString searchCustomer = QStringLiteral("Search Cusotmer");
inline const QString addNewCustomer = QStringLiteral("Add new Customer");
// Used as the caption of a label whose buddy is the invoice number box, so Alt+N moves focus to
// that box.
inline const QString invoiceSearch = QStringLiteral("I&nvoice Search");
inline const QString exit = QStringLiteral("E&xit");
inline const QString closeApp = QStringLiteral("Close App");
inline const QString createNewItem = QStringLiteral("Creat New Item");
inline const QString stockList = QStringLiteral("Stock List");
inline const QString print = QStringLiteral("F10 Print");
inline const QString pdf = QStringLiteral("PDF");
inline const QString preview = QStringLiteral("Preview");
inline const QString exportLines = QStringLiteral("Export");
inline const QString invoiceType = QStringLiteral("Invoice Type");

} // namespace veltra::sales::ui::texts
