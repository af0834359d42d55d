#pragma once

#include <QString>

namespace veltra::sales {

// The item filters of the sales screen's name box. A typed text only ever becomes a quoted
// value, apostrophes doubled, so that it selects and never changes the condition.

// Text in the box: names holding the text or the barcode equal to it; with the category
// ticked, names beginning with the text in that category.
QString itemSearchFilter(const QString& typed, bool categoryTicked, int category);
// An empty box: the ticked category's items, or no filter.
QString emptySearchFilter(bool categoryTicked, bool categoryChosen, int category);
// The category box: categories whose name holds the text.
QString categorySearchFilter(const QString& typed);
// The point-of-sale name box: names beginning with the text, or holding it when "Partial" is
// ticked.
QString nameStartFilter(const QString& typed, bool partial);
// The barcode box: the item with that barcode.
QString barcodeFilter(const QString& typed);

} // namespace veltra::sales
