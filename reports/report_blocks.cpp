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

void addCaptioned(std::vector<ReportElement>& elements, double x, double y, double captionWidth,
                  double valueWidth, double height, const QString& caption,
                  const ReportElement& value) {
  elements.push_back(text(x, y, captionWidth, height, caption,
                          {.pointSize = value.style.pointSize, .bold = true}));
  ReportElement placed = value;
  placed.box = QRectF(x + captionWidth, y, valueWidth, height);
  elements.push_back(placed);
}

} // namespace veltra::reports
