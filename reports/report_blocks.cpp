/*
 * Builds the bands and element groups of list-style layouts. Columns are placed left to right from
 * x 0, each starting where the previous one's width ends, so header, detail and totals bands built
 * from the same columns line up. A column or total with a mask becomes a masked element; otherwise
 * it becomes plain text.
 */
#include "reports/report_blocks.h"

namespace veltra::reports {

Band columnHeaderBand(const std::vector<Column>& columns, double height, double pointSize) {
  Band band{BandKind::ColumnHeader, height, {}};
  double x = 0;
  for (const Column& column : columns) {
    band.elements.push_back(
        text(x, 0, column.width, height, column.caption,
             {.pointSize = pointSize, .bold = true, .alignment = column.alignment}));
    x += column.width;
  }
  // Both rules span the summed width of all columns.
  band.elements.push_back(line(0, 0, x));
  band.elements.push_back(line(0, height, x));
  return band;
}

Band detailBand(const std::vector<Column>& columns, double height, double pointSize) {
  Band band{BandKind::Detail, height, {}};
  double x = 0;
  for (const Column& column : columns) {
    const TextStyle style{.pointSize = pointSize, .alignment = column.alignment};
    band.elements.push_back(
        column.mask.isEmpty()
            ? text(x, 0, column.width, height, column.value, style)
            : masked(x, 0, column.width, height, column.value, column.mask, style));
    x += column.width;
  }
  return band;
}

Band columnTotalsBand(BandKind kind, const std::vector<Column>& columns,
                      const std::vector<Expression>& totals, const QString& caption,
                      double height, double pointSize) {
  Band band{kind, height, {}};
  double x = 0;
  // Stays negative until the first non-empty total is met; that total's x then bounds the caption.
  double captionWidth = -1;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& column = columns[i];
    if (i < totals.size() && !totals[i].isEmpty()) {
      if (captionWidth < 0)
        captionWidth = x;
      const TextStyle style{.pointSize = pointSize, .bold = true, .alignment = column.alignment};
      band.elements.push_back(column.mask.isEmpty()
                                  ? text(x, 0, column.width, height, totals[i], style)
                                  : masked(x, 0, column.width, height, totals[i], column.mask,
                                           style));
    }
    x += column.width;
  }
  // With widths 20, 60 and 30 and only the third total set, the caption spans 80. With no totals
  // at all it gets zero width.
  band.elements.push_back(text(0, 0, std::max(captionWidth, 0.0), height, caption,
                               {.pointSize = pointSize, .bold = true}));
  band.elements.push_back(line(0, 0, x));
  return band;
}

void addCaptioned(std::vector<ReportElement>& elements, double x, double y, double captionWidth,
                  double valueWidth, double height, const QString& caption,
                  const ReportElement& value) {
  // The caption takes the value's point size, in bold, so the pair reads as one line.
  elements.push_back(text(x, y, captionWidth, height, caption,
                          {.pointSize = value.style.pointSize, .bold = true}));
  ReportElement placed = value;
  // The value is copied and only its box is replaced, so its expression, mask and style carry
  // over.
  placed.box = QRectF(x + captionWidth, y, valueWidth, height);
  elements.push_back(placed);
}

} // namespace veltra::reports
