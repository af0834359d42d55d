/*
 * Holds the captions, labels and button texts of the inventory count window, its item search group
 * and the all-counts search window.
 */
#pragma once

#include <QString>

// The captions of the inventory count windows.
namespace veltra::stock::ui::countTexts {

inline const QString windowName = QStringLiteral("Enventory"); // as the main window opens it
inline const QString caption = QStringLiteral("Inventory");
// Used both as that window's title and as the caption of the button that opens it.
inline const QString allCountsCaption = QStringLiteral("All Iventory Search");
inline const QString newCount = QStringLiteral("&New Inventory");
// Used as a form label in the count window and as a grid column header in the all-counts window.
inline const QString countNumber = QStringLiteral("Inventory ID");
inline const QString countDate = QStringLiteral("Inventory Date");
inline const QString itemSearch = QStringLiteral("Search item in List for Add in Inventory");
inline const QString partial = QStringLiteral("Partial");
inline const QString barcode = QStringLiteral("Barcode");
inline const QString searchInCount = QStringLiteral("Search in Inventory");
inline const QString itemCode = QStringLiteral("Item Code");
inline const QString stockQuantity = QStringLiteral("Current Qty in Stock");
inline const QString countedQuantity = QStringLiteral("QTY");
// CountWindow finds its buttons again by these captions, "&" included, so each caption used on a
// button must stay distinct from the others.
inline const QString deleteOne = QStringLiteral("&One");
inline const QString deleteAll = QStringLiteral("&All");
inline const QString createNewItem = QStringLiteral("&Creat New Item");
inline const QString createItems = QStringLiteral(":::");
inline const QString import = QStringLiteral("Import");
inline const QString saveToStock = QStringLiteral("Save to Stock");
inline const QString print = QStringLiteral("&Print");
inline const QString exit = QStringLiteral("E&xit");
inline const QString itemName = QStringLiteral("Item Name");
// Kept separate from exit, which carries a shortcut mark; the all-counts window uses this one.
inline const QString closeSearch = QStringLiteral("Exit");
// The caller mark under which "Creat New Item" hands its item back.
inline const QString itemMark = QStringLiteral("Env");

} // namespace veltra::stock::ui::countTexts
