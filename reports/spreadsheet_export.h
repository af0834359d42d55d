#pragma once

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

// Every column of the data set, headed by its name.
Sheet sheetOfAllColumns(const QString& title, const store::QueryResult& rows);

// Writes the workbook, replacing a file of that name; failure throws ReportError with
// libxlsxwriter's reason. A column naming a field the data set lacks is a ReportError too.
void writeWorkbook(const QString& path, const Sheet& sheet, const store::QueryResult& rows);

} // namespace veltra::reports
