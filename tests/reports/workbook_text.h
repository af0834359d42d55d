#pragma once

#include <QProcess>
#include <QString>

namespace veltra::reports::testing {

// The XML of one part of a workbook (".xlsx" is a zip of XML parts), read with unzip:
// "xl/sharedStrings.xml" holds its texts, "xl/worksheets/sheet1.xml" its first sheet.
inline QString workbookPart(const QString& path, const char* part) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(part)});
  unzip.waitForFinished(30000);
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace veltra::reports::testing
