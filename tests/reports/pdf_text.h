#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace veltra::reports::testing {

// A PDF's text as poppler's pdftotext reads it, pages separated by form feeds. Shaped
// Arabic reads back as presentation forms, wrapped in direction marks.
inline QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
    return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The lines of each page, blanks made single, direction marks dropped, presentation forms
// read as the letters they show.
inline std::vector<QStringList> pdfPageLines(const QString& path) {
  QString text = pdfText(path).normalized(QString::NormalizationForm_KC);
  text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
  // pdftotext joins a right-to-left run to the next column's text however wide the gap.
  text.replace(QRegularExpression(QStringLiteral("([\\x{0600}-\\x{06FF}])([A-Za-z0-9])")),
               QStringLiteral("\\1 \\2"));
  QStringList pages = text.split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  std::vector<QStringList> result;
  for (const QString& page : pages) {
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
      const QString simplified = line.simplified();
      if (!simplified.isEmpty())
        lines.append(simplified);
    }
    result.push_back(lines);
  }
  return result;
}

// The first of `wanted` that `lines` do not show in this order, with anything between them;
// empty when all are there.
inline QString firstMissing(const QStringList& lines, const std::vector<const char*>& wanted) {
  qsizetype at = 0;
  for (const char* text : wanted) {
    const QString line = QString::fromUtf8(text);
    while (at < lines.size() && lines[at] != line)
      ++at;
    if (at == lines.size())
      return line;
    ++at;
  }
  return {};
}

} // namespace veltra::reports::testing
