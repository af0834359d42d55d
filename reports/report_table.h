#pragma once

#include "reports/report_data.h"
#include "reports/report_layout.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace veltra::reports {

// One cell of a report's table: the value a band element printed, typed (a number before its
// mask, a date, a text).
struct TableCell {
  QVariant value;       // null: an empty cell
  QString numberFormat; // Excel's code for the element's mask; empty: the value as it is
  bool bold = false;
};

struct TableColumn {
  QString caption;
  double width = 20; // millimetres, as printed
};

// A report as a spreadsheet holds it: what the printed report shows, as a table. The columns
// are the detail band's texts, left to right, headed by the column header's texts above them;
// the rows are the detail, group header, group footer and summary bands in printed order, each
// text under the column it is printed in (computed values and totals included). Page headers
// and footers, repeated per page, are left out.
struct ReportTable {
  QString title;
  QStringList heading; // the title band's lines other than the title
  std::vector<TableColumn> columns;
  std::vector<std::vector<TableCell>> rows;
};

ReportTable reportTable(const ReportLayout& layout, const ReportData& data);

// Excel's number format that prints as the report's mask does, with its decimals fixed and
// its thousands grouping: "##,###,###.00" gives "#,##0.00", "#.##" gives "0.00".
QString excelNumberFormat(const QString& mask);

} // namespace veltra::reports
