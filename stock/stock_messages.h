#pragma once

#include <QString>

#include <functional>

// The fixed texts of the item windows and their operations, as the user reads them.
namespace veltra::stock::messages {

// Creating an item ("Creat New Item", "Add New Item").
inline const QString enterItemName = QStringLiteral("Enter Item Name");
inline const QString barcodeExists = QStringLiteral("Item by this code Already exist");
inline const QString enterItemType = QStringLiteral("Enter Item Type");
inline const QString enterItemNameToSave = QStringLiteral("Enter Item name ");
inline const QString describeCategory = QStringLiteral("Please Descript the Catagory");
inline const QString autoCodeHint = QStringLiteral("Leav Blank for Auto Code");
// No one chose the new item's category in "Creat New Item": it took the first one.
inline const QString categoryTaken = QStringLiteral(
    "The item is in the category \"%1\"; change it in \"Add New Item\" if it belongs to another.");

// The Items window ("Stock").
inline const QString itemNameRequired = QStringLiteral("Item name should not be emtpry");
inline const QString unsavedChanges =
    QStringLiteral("You have changend to data please Save or Cancel before Exit");
inline const QString mainItemNotDefined = QStringLiteral("Main item code or qty not define");
inline const QString sameMainAndSubItem = QStringLiteral("The Main item and Sub Item are same");
inline const QString noQuantityInStock = QStringLiteral("There is not qty in stock");
inline const QString confirmTransfer = QStringLiteral("Are you sure to transfer quantity");
inline const QString transferDone = QStringLiteral("Quantity from main itme has been transfer");
inline const QString transferOut = QStringLiteral("Transfer to sub item");
inline const QString transferIn = QStringLiteral("Transfer from main item ");
inline const QString confirmUpdateQuantities = QStringLiteral("Are you Sure to Update All Qty");
inline const QString quantitiesUpdated = QStringLiteral("All stock Qty has been updated");
inline const QString confirmDeleteZeroItems =
    QStringLiteral("Are you Sure To Delete All Zero Qty Item from Stock");
inline const QString zeroItemsDeleted = QStringLiteral("All Zero QTY items has been delete");
inline const QString onlyZeroQuantity = QStringLiteral("Only Zero Qty will Be delete");
// Not texts of the old system: an item is never deleted under goods or open documents.
inline const QString itemStillHeld =
    QStringLiteral("This item still holds goods in a store or is on a document not yet saved: "
                   "it was not deleted.");
inline const QString zeroItemsKept =
    QStringLiteral("%1 items with no quantity were kept: they still hold goods in a store or "
                   "are on documents not yet saved.");
inline const QString confirmDeleteItem =
    QStringLiteral(" Are you sure to delete this item from stock");

// The look-up lists.
inline const QString confirmDeleteCategory = QStringLiteral("Are you sure to delte Catagory ");
inline const QString blankCategory =
    QStringLiteral("There is Blank Catagory please remove or fill it");
inline const QString confirmDeleteRow = QStringLiteral("Are you sure to delete ");

} // namespace veltra::stock::messages

namespace veltra::stock {

// Asks the user an OK/Cancel question; true on OK. Windows pass ui::confirm, tests an answer.
using Confirm = std::function<bool(const QString& question)>;

} // namespace veltra::stock
