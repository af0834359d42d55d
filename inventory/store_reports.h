#pragma once

#include "reports/printable.h"
#include "store/data_module.h"

namespace veltra::stock {

// The transfer receipt of a saved transfer: where the goods left from and went to, and its
// lines with their cost.
reports::Printable transferReceipt(store::DataModule& sdata, int transfer);

// Which figure columns the store stock report prints ("Show QTY", "Price", "Amount").
struct StoreStockColumns {
  bool quantity = true;
  bool price = true;
  bool amount = true;
};

// The store stock report: the rows of the shared store rows as the "Store File" shows them
// (its filter), under the store's name, by category; the totals at the end.
reports::Printable storeStockReport(store::DataModule& sdata, const QString& storeName,
                                    const StoreStockColumns& columns);

} // namespace veltra::stock
