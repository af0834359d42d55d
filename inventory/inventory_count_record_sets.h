#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the inventory count: its headers and its lines.
inline store::RecordSet& countHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Enventorymain"));
}
inline store::RecordSet& countLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Enventorydetails"));
}

} // namespace veltra::stock
