#pragma once

#include "store/data_module.h"
#include "store/record_set.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace veltra::stock {

// The list of the "Item Search " window: every item in code order with its category and
// unit names, read a page at a time like the item list, and the filters its boxes set.
// A typed text only ever becomes a quoted value or a number of the filter, so that it
// selects and never changes the condition; `*` in a text is the wildcard of the name boxes.

std::unique_ptr<store::RecordSet> makeItemSearchList(store::DataModule& sdata);

// Each box's filter; empty for an empty box (no filter).
// "Barcode": barcodes holding the text.
QString searchBarcodeFilter(const QString& typed);
// "Item name (word)": names holding the text, within the category when "Category" is ticked.
QString searchNameFilter(const QString& typed, bool categoryTicked, int category);
// The category drop-down.
QString searchCategoryFilter(int category);
// "Qty": items below the typed quantity. Throws store::FieldError for a text that is not a
// number.
QString searchQuantityFilter(const QString& typed);
// ("Item Code" is itemCodeFilter of item_filters.h.)

// The category drop-down's choices: code and name of every category with a name.
store::QueryResult searchCategories(store::Connection& main);

// The rows of the list under its filter, for the spreadsheet export.
store::QueryResult searchListRows(store::Connection& main, const store::RecordSet& list);

// "Select": the chosen item (by its `Lineno`) becomes the current row of the shared item
// list, whose filter is cleared; false when the item is gone.
bool makeChosenItemCurrent(store::DataModule& sdata, const QVariant& lineno);

// The "stock_mainitem" hand-off: the item that was current before the choice (its `Lineno`)
// becomes current again and takes the chosen item as its main item, saved.
void setMainItem(store::DataModule& sdata, const QVariant& rememberedRow, int mainCode);

// Item pictures, stored in the item row's `picture`.
inline constexpr qsizetype kMaxPictureBytes = 100000;
QByteArray itemPicture(store::Connection& main, const QVariant& lineno);
// Stores the picture; one larger than kMaxPictureBytes is refused (store::Refusal with the
// message the user is shown) and nothing is stored.
void storeItemPicture(store::Connection& main, const QVariant& lineno, const QByteArray& picture);
void removeItemPicture(store::Connection& main, const QVariant& lineno);

} // namespace veltra::stock
