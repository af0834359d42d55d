#pragma once

#include "reports/report_layout.h"

#include <vector>

namespace veltra::reports {

// One column of a list: its heading, width and what each record shows in it.
struct Column {
  QString caption{};
  double width = 20;
  Expression value{};
  QString mask{}; // empty: the value as it stands
  Qt::Alignment alignment = Qt::AlignLeft;
};

// The column headings, ruled above and below, for columns laid out from the left margin.
Band columnHeaderBand(const std::vector<Column>& columns, double height, double pointSize);
// One record's row of the same columns.
Band detailBand(const std::vector<Column>& columns, double height, double pointSize);

// A row of totals under columns laid out as above: `totals[i]`, when not empty, under column
// i with its mask; the caption in the space left of the first total. Ruled above.
Band columnTotalsBand(BandKind kind, const std::vector<Column>& columns,
                      const std::vector<Expression>& totals, const QString& caption,
                      double height, double pointSize);

// A caption and its value side by side, appended to `elements`: `Invoice No.  1042`.
void addCaptioned(std::vector<ReportElement>& elements, double x, double y, double captionWidth,
                  double valueWidth, double height, const QString& caption,
                  const ReportElement& value);

} // namespace veltra::reports
