#pragma once

#include "reports/report_data.h"
#include "reports/report_document.h"
#include "reports/report_layout.h"

#include "store/errors.h"

namespace veltra::reports {

// A layout that names a field its data sets do not have: a fault of the layout or of the
// query that fed it, reported rather than printed as blanks.
class ReportError : public store::Error {
public:
  using Error::Error;
};

// Lays the layout out over its data into pages: bands in order, breaks where a band no
// longer fits, page headers and footers on every page, aggregates counted as records are
// placed, page counts filled in once the last page is known.
ReportDocument fillReport(const ReportLayout& layout, const ReportData& data);

} // namespace veltra::reports
