/*
 * Writes workbooks through libxlsxwriter, either one row per query record under fixed columns or
 * the rows of a ReportTable. Writer holds one workbook with one sheet. Its constructor creates the
 * workbook and the shared formats, the writing methods pick each cell's type and format from its
 * value, and close() sets the title and writes the file, throwing on failure. Number formats are
 * made on first use and reused by code and boldness.
 */
#include "reports/spreadsheet_export.h"

#include "reports/report_filler.h"

#include <QDateTime>

#include <map>

#include <xlsxwriter.h>

namespace veltra::reports {

namespace {

lxw_datetime excelMoment(const QDateTime& moment) {
  const QDate date = moment.date();
  const QTime time = moment.time();
  // Milliseconds become a fraction of the seconds, so 12 seconds and 250 ms give 12.25.
  return {date.year(), date.month(),  date.day(),
          time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

// libxlsxwriter's handles of one workbook being written.
class Writer {
public:
  // The path is kept as UTF-8 for the error message that close() may need.
  explicit Writer(const QString& path) : path_(path.toUtf8()) {
    workbook_ = workbook_new(path_.constData());
    if (!workbook_)
      throw ReportError(QStringLiteral("Cannot write %1").arg(path));
    sheet_ = workbook_add_worksheet(workbook_, nullptr);
    bold_ = workbook_add_format(workbook_);
    format_set_bold(bold_);
    title_ = workbook_add_format(workbook_);
    format_set_bold(title_);
    format_set_font_size(title_, 14);
    date_ = workbook_add_format(workbook_);
    format_set_num_format(date_, "dd/mm/yyyy");
    dateTime_ = workbook_add_format(workbook_);
    format_set_num_format(dateTime_, "dd/mm/yyyy hh:mm");
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // A workbook not closed through close(), as when an exception leaves the writer, is closed here.
  // Its errors then go unreported.
  ~Writer() {
    if (workbook_)
      workbook_close(workbook_);
  }

  void title(int row, const QString& text, bool large) {
    worksheet_write_string(sheet_, lxw_row_t(row), 0, text.toUtf8().constData(),
                           large ? title_ : bold_);
  }

  void headings(int row, const std::vector<SheetColumn>& columns) {
    for (size_t column = 0; column < columns.size(); ++column) {
      // Each column gets its width, and its number format becomes the column's default format.
      worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), columns[column].width,
                           numberFormat(columns[column].numberFormat));
      worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                             columns[column].caption.toUtf8().constData(), bold_);
    }
  }

  void heading(int row, int column, const QString& caption, double width) {
    worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), caption.toUtf8().constData(),
                           bold_);
  }

  void cell(int row, int column, const QVariant& value, const QString& format, bool bold = false) {
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(column);
    if (value.isNull())
      return;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      // Every numeric type is written as a double, using the format found for its code and
      // boldness.
      worksheet_write_number(sheet_, r, c, value.toDouble(), numberFormat(format, bold));
      return;
    case QMetaType::Bool:
      worksheet_write_boolean(sheet_, r, c, value.toBool(), bold ? bold_ : nullptr);
      return;
    // A date is written as its midnight in the day/month/year format.
    case QMetaType::QDate: {
      lxw_datetime moment = excelMoment(value.toDate().startOfDay());
      worksheet_write_datetime(sheet_, r, c, &moment, date_);
      return;
    }
    case QMetaType::QDateTime: {
      const QDateTime when = value.toDateTime();
      lxw_datetime moment = excelMoment(when);
      // A moment at exactly midnight is shown as a date alone.
      worksheet_write_datetime(sheet_, r, c, &moment,
                               when.time() == QTime(0, 0) ? date_ : dateTime_);
      return;
    }
    default:
      worksheet_write_string(sheet_, r, c, value.toString().toUtf8().constData(),
                             bold ? bold_ : nullptr);
    }
  }

  void close(const QString& title) {
    QByteArray titleText = title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = titleText.data(); // copied by the library
    workbook_set_properties(workbook_, &properties);
    const lxw_error error = workbook_close(workbook_);
    // The handle is cleared before the error check so that the destructor does not close it a
    // second time.
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR)
      throw ReportError(QStringLiteral("Cannot write %1: %2")
                            .arg(QString::fromUtf8(path_), QString::fromUtf8(lxw_strerror(error))));
  }

private:
  lxw_format* numberFormat(const QString& code, bool bold = false) {
    // An empty code needs no format of its own: plain cells get none, and bold cells get the
    // shared bold format.
    if (code.isEmpty())
      return bold ? bold_ : nullptr;
    auto found = formats_.find({code, bold});
    if (found == formats_.end()) {
      lxw_format* format = workbook_add_format(workbook_);
      format_set_num_format(format, code.toUtf8().constData());
      if (bold)
        format_set_bold(format);
      // Formats belong to the workbook, so caching by code and boldness adds each distinct format
      // once; two bold money columns share one.
      found = formats_.emplace(std::pair{code, bold}, format).first;
    }
    return found->second;
  }

  QByteArray path_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* bold_ = nullptr;
  lxw_format* title_ = nullptr;
  lxw_format* date_ = nullptr;
  lxw_format* dateTime_ = nullptr;
  std::map<std::pair<QString, bool>, lxw_format*> formats_; // by code, then boldness
};

} // namespace

void writeWorkbook(const QString& path, const Sheet& sheet, const store::QueryResult& rows) {
  std::vector<qsizetype> fields;
  for (const SheetColumn& column : sheet.columns) {
    // Fields are looked up before the Writer is built, so a missing field throws before any
    // workbook is begun.
    const qsizetype index = rows.columnIndex(column.field);
    if (index < 0)
      throw ReportError(QStringLiteral("The report has no field %1").arg(column.field));
    fields.push_back(index);
  }
  Writer writer(path);
  int row = 0;
  // The title goes in row 0, the heading in row 1 when there is one, then the headings row, then
  // one row per record.
  writer.title(row++, sheet.title, true);
  if (!sheet.heading.isEmpty())
    writer.title(row++, sheet.heading, false);
  writer.headings(row++, sheet.columns);
  for (qsizetype record = 0; record < rows.rowCount(); ++record, ++row)
    for (size_t column = 0; column < fields.size(); ++column)
      writer.cell(row, int(column), rows.value(record, fields[column]),
                  sheet.columns[column].numberFormat);
  writer.close(sheet.title);
}

void writeWorkbook(const QString& path, const ReportTable& table) {
  Writer writer(path);
  int row = 0;
  writer.title(row++, table.title, true);
  for (const QString& line : table.heading)
    writer.title(row++, line, false);
  // A spreadsheet column is about two millimetres of printed text per character.
  constexpr double kMillimetresPerCharacter = 2;
  // Printed widths become character widths; a 30 mm column is 15 characters wide.
  for (size_t column = 0; column < table.columns.size(); ++column)
    writer.heading(row, int(column), table.columns[column].caption,
                   table.columns[column].width / kMillimetresPerCharacter);
  ++row;
  for (const std::vector<TableCell>& cells : table.rows) {
    // Each row holds one cell per table column, so the cells line up under the captions.
    for (size_t column = 0; column < cells.size(); ++column)
      writer.cell(row, int(column), cells[column].value, cells[column].numberFormat,
                  cells[column].bold);
    ++row;
  }
  writer.close(table.title);
}

} // namespace veltra::reports
