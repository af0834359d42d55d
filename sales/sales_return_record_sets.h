#pragma once

#include "store/data_module.h"

namespace veltra::sales {

// The shared record sets of the sales return: its headers and its lines.
inline store::RecordSet& returnHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Sales_Main_Return"));
}
inline store::RecordSet& returnLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Sales_Detial_Return"));
}

} // namespace veltra::sales
