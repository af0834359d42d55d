#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace veltra::reports::testing {

// The XML of one part of a workbook (".xlsx" is a zip of XML parts), read with unzip:
// "xl/sharedStrings.xml" holds its texts, "xl/worksheets/sheet1.xml" its first sheet.
inline QString workbookPart(const QString& path, const char* part) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(part)});
  unzip.waitForFinished(30000);
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The texts of the workbook's shared strings, in their order (cells name them by index).
inline QStringList sharedStrings(const QString& path) {
  QStringList texts;
  const QRegularExpression item(QStringLiteral("<si>(.*?)</si>"),
                                QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression run(QStringLiteral("<t[^>]*>(.*?)</t>"),
                               QRegularExpression::DotMatchesEverythingOption);
  for (const QRegularExpressionMatch& found :
       item.globalMatch(workbookPart(path, "xl/sharedStrings.xml"))) {
    QString text;
    for (const QRegularExpressionMatch& part : run.globalMatch(found.captured(1)))
      text += part.captured(1);
    texts << text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  }
  return texts;
}

// What a cell of the first sheet holds ("B4"): its text, or its number as written; empty for
// a cell that is not there.
inline QString cellText(const QString& path, const QString& cell) {
  const QString sheet = workbookPart(path, "xl/worksheets/sheet1.xml");
  const QRegularExpression pattern(
      QStringLiteral(R"(<c r="%1"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>)").arg(cell));
  const QRegularExpressionMatch found = pattern.match(sheet);
  if (!found.hasMatch())
    return {};
  if (found.captured(1).contains(QStringLiteral(R"(t="s")")))
    return sharedStrings(path).value(found.captured(2).toInt());
  return found.captured(2);
}

} // namespace veltra::reports::testing
