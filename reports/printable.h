#pragma once

#include "reports/report_data.h"
#include "reports/report_layout.h"

namespace veltra::reports {

// A report ready to preview, print or save: its layout and what fills it.
struct Printable {
  ReportLayout layout;
  ReportData data;
};

} // namespace veltra::reports
