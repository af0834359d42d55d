#include "widgets/spreadsheet_opening.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace veltra::reports::ui {

QString exportToSpreadsheet(SpreadsheetTemplate which, const store::QueryResult& rows) {
  // The user's own cache folder, not the shared temporary one: a fixed name there could be
  // taken in advance by another user.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(templateFileName(which));
  writeWorkbook(path, templateSheet(which), rows);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  return path;
}

} // namespace veltra::reports::ui
