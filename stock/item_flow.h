#pragma once

#include "store/connection.h"
#include "store/query_result.h"

#include <QDate>
#include <QString>

namespace veltra::stock {

// The movement history of one item: every inventory count, sale, purchase and return line
// naming it, rebuilt into the journal `Catagory_Flow` on demand. The journal holds the last
// item asked for; each rebuild empties it first, so the rows of other items (and the
// main/sub-item transfer rows) go with it.

// The item code typed in "Item Code". Throws store::FieldError for a text that is not a whole
// number, before anything is written.
int itemFlowCode(const QString& typed);

// The name of the item whose code is typed, for the window to show beside the code; empty
// when no item has that code.
QString itemFlowName(store::Connection& main, const QString& typed);

// "Apply": empties the journal and writes one row per document line of the item, open
// documents included, with one grouped statement per document kind, in one transaction.
void rebuildItemFlow(store::Connection& main, int item);

// What "Print" shows: the balance before `from`, and the item's rows from `from` to the whole
// of `to` (Date1, Description, refno, In, Out) in date order.
struct ItemFlowStatement {
  double opening = 0;
  store::QueryResult rows{{}, {}};
};
// Rebuilds the journal and reads it in the same transaction, so that a rebuild on another
// workstation cannot take the rows away in between.
ItemFlowStatement itemFlowStatement(store::Connection& main, int item, const QDate& from,
                                    const QDate& to);

} // namespace veltra::stock
