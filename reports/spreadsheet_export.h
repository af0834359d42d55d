#pragma once

#include "reports/report_table.h"
#include "store/query_result.h"

#include <QString>

#include <vector>

namespace veltra::reports {

// A column of a written workbook: its heading and the data set's field it takes.
struct SheetColumn {
  QString caption;
  QString field;
  QString numberFormat; // Excel's format code for numbers; empty: as the value is
  double width = 14;    // in characters
};

// A workbook of one sheet: a title row, a row of headings, then one row per record with
// typed cells (numbers as numbers, dates as dates, texts as texts).
struct Sheet {
  QString title;
  QString heading; // printed under the title; may be empty
  std::vector<SheetColumn> columns;
};

// Writes the workbook, replacing a file of that name; failure throws ReportError with
// libxlsxwriter's reason. A column naming a field the data set lacks is a ReportError too.
void writeWorkbook(const QString& path, const Sheet& sheet, const store::QueryResult& rows);

// Writes a report's table: the title and heading lines, the column captions, then its rows,
// numbers as numbers in the format of their mask and totals bold as printed.
void writeWorkbook(const QString& path, const ReportTable& table);

} // namespace veltra::reports
