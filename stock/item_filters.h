#pragma once

#include "store/connection.h"
#include "store/filter_expression.h"
#include "store/record_set.h"

#include <QString>

#include <optional>

namespace veltra::stock {

// The filters the item windows build from what the user types. A typed text only ever
// becomes a quoted value of the filter, so that it selects and never changes the condition.

using store::quoted;

// The name box: items whose name holds the text; empty for an empty box (no filter).
QString itemNameFilter(const QString& typed);
// The code box: the item with that code; empty for an empty box. Throws store::FieldError
// for a text that is not a whole number.
QString itemCodeFilter(const QString& typed);
// "Advance Filter": items whose name holds every word of the text, in any order; nothing
// for a blank text.
std::optional<QString> itemWordsFilter(const QString& typed);
// The category and manufacturer search boxes: rows whose name holds the text.
QString categoryNameFilter(const QString& typed);
QString manufacturerNameFilter(const QString& typed);

// The same, applied to a record set. filterItemsByWords() returns false, changing nothing,
// for a blank text.
void filterItemsByName(store::RecordSet& items, const QString& typed);
void filterItemsByCode(store::RecordSet& items, const QString& typed);
bool filterItemsByWords(store::RecordSet& items, const QString& typed);

// The condition a filter of the item record set puts on "Stock" rows named `t`, for the
// database. Throws store::FilterError for a filter the database cannot evaluate.
store::SqlCondition itemFilterCondition(store::Connection& main, const store::RecordSet& items,
                                        const QString& filter);

// The condition that selects every item.
store::SqlCondition everyItem();

// The item rows a condition selects, by name: the item list as its export writes it.
store::QueryResult itemRowsByName(store::Connection& main, const store::SqlCondition& items);

// Σ `Qty` and Σ `Totalamountpur` (quantity times cost) of the items a filter of the item
// record set selects, summed by the database.
struct ItemTotals {
  double quantity = 0;
  double value = 0;
};
ItemTotals itemTotals(store::Connection& main, const store::RecordSet& items,
                      const QString& filter);

// A total as the windows show it: thousands separated, two decimals ("1,234.50").
QString formatTotal(double amount);

// The item history's lists: the rows of one item.
QString itemHistoryFilter(int item);
// The history window's sales list: the item's sales lines to customers whose name holds the
// text (every customer for an empty text).
QString itemSalesFilter(int item, const QString& customerTyped);

} // namespace veltra::stock
