#pragma once

#include "store/data_module.h"

namespace veltra::sales {

// The shared record sets of the sales invoice: its headers and its lines.
inline store::RecordSet& salesHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Sales_Main"));
}
inline store::RecordSet& salesLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Sales_Detial"));
}

} // namespace veltra::sales
