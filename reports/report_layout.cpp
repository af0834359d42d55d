/*
 * Helpers for declaring layouts. Each builds a ReportElement, filling its fields in order: kind,
 * box, value, show, mask and style.
 */
#include "reports/report_layout.h"

namespace veltra::reports {

ReportElement text(double x, double y, double width, double height, const Expression& value,
                   TextStyle style) {
  return {ReportElement::Kind::Text, QRectF(x, y, width, height), value, Show::Plain, {}, style};
}

ReportElement masked(double x, double y, double width, double height, const Expression& value,
                     const QString& mask, TextStyle style) {
  return {ReportElement::Kind::Text, QRectF(x, y, width, height), value, Show::Mask, mask, style};
}

ReportElement shown(double x, double y, double width, double height, const Expression& value,
                    Show show, TextStyle style) {
  return {ReportElement::Kind::Text, QRectF(x, y, width, height), value, show, {}, style};
}

// A line is a zero-height box from x1 to x2 at height y, and the painter draws only its top edge.
ReportElement line(double x1, double y, double x2) {
  return {ReportElement::Kind::Line, QRectF(x1, y, x2 - x1, 0), {}, Show::Plain, {}, {}};
}

ReportElement frame(double x, double y, double width, double height) {
  return {ReportElement::Kind::Frame, QRectF(x, y, width, height), {}, Show::Plain, {}, {}};
}

// The value must yield image bytes. The painter skips bytes it cannot decode.
ReportElement picture(double x, double y, double width, double height, const Expression& bytes) {
  return {ReportElement::Kind::Picture, QRectF(x, y, width, height), bytes, Show::Plain, {}, {}};
}

} // namespace veltra::reports
