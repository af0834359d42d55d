/*
 * Turns a report into a table for spreadsheets. It places the bands over the data as printing
 * does, then sorts each text element into a column and a line. Columns begin at the left edges of
 * the detail band's texts, and every band's text lands in the last column starting at or before
 * it. Title lines become the heading, the first column header gives the captions, and detail,
 * group and summary bands give the rows. Numbers keep their type, with their mask turned into a
 * format.
 */
#include "reports/report_table.h"

#include "reports/number_mask.h"
#include "reports/placed_bands.h"
#include "reports/value_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace veltra::reports {

namespace {

// Elements whose tops differ by less than this stand on one line of their band.
constexpr double kSameLineMm = 0.5;

bool isText(const ReportElement& element) { return element.kind == ReportElement::Kind::Text; }

// The left edges of the detail band's texts, left to right: where the columns begin.
std::vector<double> columnEdges(const ReportLayout& layout) {
  std::vector<double> edges;
  for (const Band& band : layout.bands)
    if (band.kind == BandKind::Detail)
      for (const ReportElement& element : band.elements)
        if (isText(element))
          edges.push_back(element.box.left());
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  if (edges.empty())
    edges.push_back(0);
  return edges;
}

// The column an element printed at `left` stands in: the last one beginning at or before it.
size_t columnAt(const std::vector<double>& edges, double left) {
  // The half-millimetre tolerance lets a text slightly left of an edge count as that edge's
  // column. With edges 10, 40 and 80, a left of 39.7 searches above 40.2 and gets column 1, while
  // a left of 5 falls before every edge and gets column 0.
  const auto after = std::upper_bound(edges.begin(), edges.end(), left + kSameLineMm);
  return after == edges.begin() ? 0 : size_t(after - edges.begin() - 1);
}

TableCell cellOf(const ReportElement& element, const QVariant& value) {
  TableCell cell;
  cell.bold = element.style.bold;
  // A null value gives an empty cell that keeps only the boldness.
  if (value.isNull())
    return cell;
  switch (element.show) {
  case Show::Mask:
    cell.value = asNumber(value);
    cell.numberFormat = excelNumberFormat(element.mask);
    break;
  case Show::Date:
  case Show::DateTime:
    // A valid date or moment stays typed: Date keeps only the day and DateTime keeps the whole
    // value. Anything else becomes its printed text.
    if (value.canConvert<QDateTime>() && value.toDateTime().isValid()) {
      cell.value = element.show == Show::Date ? QVariant(value.toDate()) : value;
      break;
    }
    cell.value = valueText(value, element.show);
    break;
  case Show::Plain:
    // Plain keeps dates and the common number types as they are, for the spreadsheet to format.
    // Other types fall through to their text.
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime ||
        value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
        value.typeId() == QMetaType::LongLong) {
      cell.value = value;
      break;
    }
    [[fallthrough]];
  case Show::Time:
    cell.value = valueText(value, element.show);
    break;
  }
  // An empty text counts as an empty cell, so a line of blank texts is dropped from the rows.
  if (cell.value.typeId() == QMetaType::QString && cell.value.toString().isEmpty())
    cell.value = QVariant();
  return cell;
}

// Puts a second value into an occupied cell: texts side by side, as printed.
void addTo(TableCell& cell, const TableCell& added) {
  if (added.value.isNull())
    return;
  if (cell.value.isNull()) {
    cell = added;
    return;
  }
  // Two values in one column are joined as text, so the number format no longer applies.
  cell.value = cell.value.toString() + QLatin1Char(' ') + added.value.toString();
  cell.numberFormat.clear();
}

// The lines of a placed band, top to bottom, each a row of cells by column.
std::vector<std::vector<TableCell>> rowsOf(const PlacedBand& placed,
                                           const std::vector<double>& edges) {
  std::map<long, std::vector<TableCell>> lines; // by top, in steps of kSameLineMm
  for (size_t i = 0; i < placed.band->elements.size(); ++i) {
    const ReportElement& element = placed.band->elements[i];
    if (!isText(element))
      continue;
    // Tops are rounded to half-millimetre steps, so tops of 2.1 and 2.2 both give 4 and share a
    // line. The map keeps lines in top-to-bottom order, and each line holds one cell per column.
    // Values are indexed like the band's elements.
    std::vector<TableCell>& line = lines[std::lround(element.box.top() / kSameLineMm)];
    line.resize(edges.size());
    addTo(line[columnAt(edges, element.box.left())], cellOf(element, placed.values[i]));
  }
  std::vector<std::vector<TableCell>> rows;
  for (auto& [top, line] : lines)
    if (std::any_of(line.begin(), line.end(),
                    [](const TableCell& cell) { return !cell.value.isNull(); }))
      rows.push_back(std::move(line));
  return rows;
}

QStringList textLinesOf(const PlacedBand& placed) {
  std::map<long, std::map<double, QString>> lines; // by top, then by left
  for (size_t i = 0; i < placed.band->elements.size(); ++i) {
    const ReportElement& element = placed.band->elements[i];
    if (!isText(element) || placed.values[i].isNull())
      continue;
    const QString text = element.show == Show::Mask
                             ? formatNumeric(element.mask, asNumber(placed.values[i]))
                             : valueText(placed.values[i], element.show);
    // Only non-empty printed texts count. Within a line they are ordered by left edge, then joined
    // with two spaces.
    if (!text.isEmpty())
      lines[std::lround(element.box.top() / kSameLineMm)][element.box.left()] = text;
  }
  QStringList result;
  for (const auto& [top, texts] : lines) {
    QStringList parts;
    for (const auto& [left, text] : texts)
      parts << text;
    result << parts.join(QStringLiteral("  "));
  }
  return result;
}

} // namespace

ReportTable reportTable(const ReportLayout& layout, const ReportData& data) {
  ReportTable table;
  table.title = layout.title;
  const std::vector<double> edges = columnEdges(layout);
  for (size_t column = 0; column < edges.size(); ++column) {
    // A column spans the gap to the next edge, and the last one reaches the printable width, with
    // 10 mm as the minimum. Edges 10 and 40 on a 190 mm width give 30 and 180.
    const double next =
        column + 1 < edges.size() ? edges[column + 1] : layout.page.printableWidth();
    table.columns.push_back({{}, std::max(next - edges[column], 10.0)});
  }
  bool titled = false;
  bool headed = false;
  for (const PlacedBand& placed : placeBands(layout, data)) {
    switch (placed.band->kind) {
    case BandKind::Title:
      // Title and column header bands can be placed once per page, but only the first of each is
      // read. A title line equal to the report's title is not repeated in the heading.
      if (!std::exchange(titled, true))
        for (const QString& line : textLinesOf(placed))
          if (line != table.title)
            table.heading << line;
      break;
    case BandKind::ColumnHeader:
      if (!std::exchange(headed, true))
        for (const std::vector<TableCell>& line : rowsOf(placed, edges))
          for (size_t column = 0; column < line.size(); ++column)
            if (!line[column].value.isNull()) {
              QString& caption = table.columns[column].caption;
              // Several header lines over one column join into one caption, separated by spaces.
              caption = caption.isEmpty()
                            ? line[column].value.toString()
                            : caption + QLatin1Char(' ') + line[column].value.toString();
            }
      break;
    case BandKind::Detail:
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
    case BandKind::Summary:
      for (std::vector<TableCell>& line : rowsOf(placed, edges))
        table.rows.push_back(std::move(line));
      break;
    case BandKind::PageHeader:
    case BandKind::PageFooter:
      break;
    }
  }
  return table;
}

QString excelNumberFormat(const QString& mask) {
  const qsizetype point = mask.indexOf(QLatin1Char('.'));
  // Decimals are counted from every character after the point: "###.0" gives "0.0", and a mask
  // with no point gives a whole-number format.
  const qsizetype decimals = point < 0 ? 0 : mask.size() - point - 1;
  const QString whole =
      mask.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
  return decimals == 0 ? whole : whole + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

} // namespace veltra::reports
