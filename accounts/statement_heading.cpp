/*
 * Provides the shared pieces of statement layouts: the company heading elements, the list column
 * builders, and a helper that widens one column to fill the page. The heading text is drawn from
 * fields of the company row, which addCompanyRow puts into the report data under kCompanyRow, so
 * any report using addCompanyHeading needs that row in its data.
 */
#include "accounts/statement_heading.h"

#include <QLocale>

namespace veltra::accounts {

using namespace reports;

double addCompanyHeading(std::vector<ReportElement>& elements, double width, const QString& title) {
  const auto company = [](const char* name) {
    return rowField(kCompanyRow, QString::fromLatin1(name));
  };
  const TextStyle centred{.pointSize = 8, .alignment = Qt::AlignHCenter};
  // The centred text block starts at x 30, which leaves 30 on the left for the logo. It ends at
  // width - 30, where the date and time boxes begin.
  const double middle = width - 60;
  elements.push_back(picture(0, 0, 22, 18, company("logo")));
  elements.push_back(text(30, 0, middle, 7, company("Compnayname"),
                          {.pointSize = 14, .bold = true, .alignment = Qt::AlignHCenter}));
  elements.push_back(text(30, 7, middle, 4.5, company("address1"), centred));
  elements.push_back(text(30, 11.5, middle, 4.5, company("phone"), centred));
  elements.push_back(text(30, 16, middle, 4.5, company("email"), centred));
  elements.push_back(text(30, 21, middle, 7, title,
                          {.pointSize = 12, .bold = true, .alignment = Qt::AlignHCenter}));
  const TextStyle right{.pointSize = 7, .alignment = Qt::AlignRight};
  elements.push_back(shown(width - 30, 1, 30, 4, printDate(), Show::Date, right));
  elements.push_back(shown(width - 30, 5, 30, 4, printTime(), Show::Time, right));
  // This is the bottom of the title line (y 21 plus height 7 = 28), plus a gap of 1.
  return 29;
}

Column textColumn(const char* caption, const char* field, double width) {
  return {QString::fromLatin1(caption),
          width,
          reports::field(QString::fromLatin1(field)),
          {},
          Qt::AlignLeft};
}

Column amountColumn(const char* caption, const char* field, double width, const QString& mask) {
  return {QString::fromLatin1(caption), width, reports::field(QString::fromLatin1(field)), mask,
          Qt::AlignRight};
}

// `stretched` must index an existing column. For example, with a page width of 190 and the other
// columns summing to 128, the stretched column gets 62.
void stretchToWidth(std::vector<Column>& columns, size_t stretched, double width) {
  double others = 0;
  for (size_t i = 0; i < columns.size(); ++i)
    if (i != stretched)
      others += columns[i].width;
  columns[stretched].width = width - others;
}

void addCompanyRow(store::DataModule& sdata, ReportData& data) {
  data.rows.insert_or_assign(kCompanyRow, sdata.companyRow());
}

QString printedDate(const QDate& date) {
  // The C locale keeps the printed date independent of the system's locale settings.
  return QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy"));
}

} // namespace veltra::accounts
