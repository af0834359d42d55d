#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// The shared record sets of the purchase return: its headers and its lines.
inline store::RecordSet& purchaseReturnHeaders(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Purchase_Main_Return"));
}
inline store::RecordSet& purchaseReturnLines(store::DataModule& sdata) {
  return sdata.recordSet(QStringLiteral("Purchase_Detial_Return"));
}

} // namespace veltra::stock
