#pragma once

#include <QString>

// The captions by which the item windows are registered and opened.
namespace veltra::stock::ui::captions {

inline const QString stock = QStringLiteral("Stock");
inline const QString addNewItem = QStringLiteral("Add New Item");
inline const QString createItem = QStringLiteral("Creat New Item");
inline const QString categories = QStringLiteral("Categories");
inline const QString manufacturers = QStringLiteral("Mantufacturer File");
inline const QString units = QStringLiteral("Units");
inline const QString colors = QStringLiteral("Colors");
inline const QString currencies = QStringLiteral("Currency File");
// The item history: an item's purchase and sales lines.
inline const QString itemHistory = QStringLiteral("Sales List");
// Windows of other parts that the item windows open when they are registered.
inline const QString itemSearch = QStringLiteral("Item Search ");
inline const QString barcodeLabels = QStringLiteral("Barcode");

} // namespace veltra::stock::ui::captions
