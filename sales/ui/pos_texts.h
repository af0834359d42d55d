/*
 * Holds the fixed captions and messages of the point-of-sale screen as shared inline QString
 * constants. The window, the entry strip and the payment group take their labels from here, and
 * the window also uses several of these captions as keys of its button map, so a caption and its
 * lookup always change together. A "&" marks the following letter as the button's keyboard
 * mnemonic, and trailing spaces are part of the text shown.
 */
#pragma once

#include <QString>

// The captions and messages of the point-of-sale screen, as the user reads them.
namespace veltra::sales::ui::pos_texts {

inline const QString caption = QStringLiteral("VeltraSoft-POS");

inline const QString invoiceNo = QStringLiteral("Invoice No.");
inline const QString date = QStringLiteral("Date");
inline const QString open = QStringLiteral("Open");
inline const QString closed = QStringLiteral("Closed");

inline const QString itemCode = QStringLiteral("Item Code");
inline const QString itemCodeHint = QStringLiteral("Enter Item code");
inline const QString barcode = QStringLiteral("Barcode");
inline const QString barcodeHint = QStringLiteral("Enter Barcode here");
inline const QString itemName = QStringLiteral("Item Name");
inline const QString partial = QStringLiteral("Partial");
// F12 is the key the window's event filter uses to move the focus to the quantity box.
inline const QString quantity = QStringLiteral("F12: Qty");

inline const QString discount = QStringLiteral("Discount");
inline const QString tax = QStringLiteral("VAT(Tax)");
// The trailing spaces widen the button; this exact string is also the button map key for the
// customer button.
inline const QString customer = QStringLiteral("C&ustomer   ");
inline const QString addNewCustomer = QStringLiteral("Add New Customer");

// The function keys named in these captions (F1, F2, F10) are the ones the window's event filter
// handles; F3 for the quick tiles has no caption here.
inline const QString newSale = QStringLiteral("F1: New");
// The window enables and disables this button, and "&Del One", "Del &All", "F10:Print" and "Edit
// Inv", by looking them up under these captions.
inline const QString save = QStringLiteral("F2:&Save");
inline const QString print = QStringLiteral("F10:Print");
inline const QString deleteOne = QStringLiteral("&Del One");
inline const QString deleteAll = QStringLiteral("Del &All");
inline const QString editInvoice = QStringLiteral("Edit Inv");
inline const QString searchInvoice = QStringLiteral("Search Inv");
inline const QString searchItem = QStringLiteral("Sea&rch");
inline const QString exit = QStringLiteral("E&xit");
inline const QString keyboard = QStringLiteral("Keyboard");

inline const QString totalAmount = QStringLiteral("Total Amount");
inline const QString itemsDiscount = QStringLiteral("I-Discount");
inline const QString otherDiscount = QStringLiteral("O-Discount");
inline const QString netAmount = QStringLiteral("Net Amount");
inline const QString cash = QStringLiteral("Cash");
// The change box is labelled with this text, trailing space included.
inline const QString change = QStringLiteral("Return ");
inline const QString saveAndPrint = QStringLiteral("Save/Print");
inline const QString cancel = QStringLiteral("Cancel");

// Shown for an unknown or non-numeric item code; the barcode path uses the next text, which
// differs only in case.
inline const QString itemNotFoundByCode = QStringLiteral("Item Not Found");
inline const QString itemNotFoundByBarcode = QStringLiteral("Item not found");
inline const QString invoiceNotFound = QStringLiteral("Invoice Not Found");
// Asked after a sale is posted; only a yes prints it.
inline const QString printInvoice = QStringLiteral("Print Invoice ");
inline const QString noPrinterShowReceipt =
    QStringLiteral("No default printer is installed. Show the receipt on the screen?");
// Used with deleteTitle as the window title of the confirmation.
inline const QString confirmDeleteOne = QStringLiteral("Are you sure to Delete ");
inline const QString confirmDeleteAll = QStringLiteral("Are you sure to Delete all items ");
inline const QString deleteTitle = QStringLiteral("Delete");

} // namespace veltra::sales::ui::pos_texts
