#pragma once

#include "reports/printable.h"
#include "store/data_module.h"
#include "store/recomputed_totals.h"

#include <vector>

namespace veltra::reports {

inline const QString totalsCheckTitle = QStringLiteral("Totals Check");

// The check's differences on A4: the company's heading, the print date, one line per stored
// total that differs from its documents and their number at the end.
Printable totalsCheckReport(store::DataModule& sdata, const std::vector<store::Drift>& drift);

} // namespace veltra::reports
