#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the purchase invoice: its headers and its lines.
inline store::RecordSet& purchaseHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Purchase_Main"));
}
inline store::RecordSet& purchaseLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Purchase_Detial"));
}

} // namespace veltra::stock
