#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the stores and of the items' rows in them.
inline store::RecordSet& stores(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Branch"));
}
inline store::RecordSet& storeRows(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Branch_stock"));
}

} // namespace veltra::stock
