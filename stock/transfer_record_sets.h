/*
 * Gives named access to a data module's shared transfer headers, transfer lines, stores and store
 * rows. Each is looked up by its table name on every call.
 */
#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the stores and transfers.
inline store::RecordSet& transferHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Transfer_Main"));
}
inline store::RecordSet& transferLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Transfer_Details"));
}
inline store::RecordSet& stores(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Branch"));
}
inline store::RecordSet& storeRows(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Branch_stock"));
}

} // namespace veltra::stock
