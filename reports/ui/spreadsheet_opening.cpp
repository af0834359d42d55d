/*
 * Writes the rows into a workbook named after the chosen template in the system's temporary
 * folder, opens it with the desktop's default program, and returns its path.
 */
#include "reports/ui/spreadsheet_opening.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace veltra::reports::ui {

QString exportToSpreadsheet(SpreadsheetTemplate which, const store::QueryResult& rows) {
  const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                           .filePath(templateFileName(which));
  writeWorkbook(path, templateSheet(which), rows);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  return path;
}

} // namespace veltra::reports::ui
