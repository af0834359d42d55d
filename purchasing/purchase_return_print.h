#pragma once

#include "reports/printable.h"
#include "store/data_module.h"

namespace veltra::stock {

// The purchase return as printed: on A5 for the company's invoice types 4 and 6, on A4 for
// every other type. Reads the return, its lines as entered and the company row.
reports::Printable purchaseReturnReport(store::DataModule& sdata, int purchaseReturn);

} // namespace veltra::stock
