#pragma once

#include "stock/store_record_sets.h"
#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the transfers (the stores' own are in stock/store_record_sets.h).
inline store::RecordSet& transferHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Transfer_Main"));
}
inline store::RecordSet& transferLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Transfer_Details"));
}

} // namespace veltra::stock
