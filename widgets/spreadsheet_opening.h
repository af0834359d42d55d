#pragma once

#include "reports/spreadsheet_templates.h"

namespace veltra::reports::ui {

// Writes the rows into the template's workbook in the user's cache folder (replacing the
// last one) and opens it with the desktop's program for spreadsheets. Returns its path; a file that
// cannot be written throws ReportError.
QString exportToSpreadsheet(SpreadsheetTemplate which, const store::QueryResult& rows);

} // namespace veltra::reports::ui
