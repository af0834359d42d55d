#pragma once

#include "reports/report_data.h"
#include "reports/report_layout.h"

#include <QVariant>

#include <vector>

namespace veltra::reports {

// A band as the filler placed it: the value of each of its elements, in element order,
// evaluated as its printed text was (null for lines, frames and pictures).
struct PlacedBand {
  const Band* band = nullptr;
  std::vector<QVariant> values;
};

// Fills the layout as fillReport() does and returns every band it placed, in order, each
// page's header and footer included.
std::vector<PlacedBand> placeBands(const ReportLayout& layout, const ReportData& data);

} // namespace veltra::reports
