#pragma once

#include "reports/report_expression.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace veltra::reports {

// Paper, in millimetres. A height of 0 is a roll: one page as long as its contents.
struct PageSetup {
  QSizeF paper;
  double marginLeft = 10;
  double marginTop = 10;
  double marginRight = 10;
  double marginBottom = 10;
  bool isRoll() const { return paper.height() <= 0; }
  double printableWidth() const { return paper.width() - marginLeft - marginRight; }

  static PageSetup a4Portrait() { return {QSizeF(210, 297)}; }
  static PageSetup a4Landscape() { return {QSizeF(297, 210)}; }
  static PageSetup a5Portrait() { return {QSizeF(148, 210)}; }
  static PageSetup a5Landscape() { return {QSizeF(210, 148)}; }
  // A receipt roll 70 to 74 mm wide.
  static PageSetup roll(double width) { return {QSizeF(width, 0), 3, 3, 3, 3}; }
};

// How a value becomes text.
enum class Show {
  Plain,    // numbers in their shortest form, dates as dates
  Mask,     // a number through the element's mask (formatNumeric)
  Date,     // day/month/year
  Time,     // hours:minutes:seconds
  DateTime, // both
};

struct TextStyle {
  double pointSize = 9;
  bool bold = false;
  // Left, Right or HCenter; right-to-left text mirrors Left and Right.
  Qt::Alignment alignment = Qt::AlignLeft;
  bool wordWrap = false;
};

// One thing in a band, placed in millimetres from the band's top left corner.
struct ReportElement {
  enum class Kind { Text, Line, Frame, Picture };
  Kind kind = Kind::Text;
  QRectF box;
  Expression value; // Text: what it shows; Picture: the image's bytes
  Show show = Show::Plain;
  QString mask;
  TextStyle style;
};

enum class BandKind {
  Title,        // once, at the top of the first page
  PageHeader,   // every page
  ColumnHeader, // every page, under the page header
  GroupHeader,  // before each run of records with the same grouping value
  Detail,       // once per record
  GroupFooter,  // after each such run
  Summary,      // once, after the last record
  PageFooter,   // at the foot of every page
};

struct Band {
  BandKind kind = BandKind::Detail;
  double height = 5; // millimetres
  std::vector<ReportElement> elements;
  // A page footer that leaves the last page without it ("NEXT PAGE" marks).
  bool onLastPage = true;
};

// How the preview first shows a layout.
enum class PreviewZoom { WholePage, PageWidth };

// A report as data: its page, its bands and how its records group. Declared once in code per
// report; filled from a ReportData by fillReport().
struct ReportLayout {
  QString title; // the document's title; the preview's caption
  PageSetup page = PageSetup::a4Portrait();
  std::vector<Band> bands;
  Expression groupBy; // empty: no groups
  bool previewMaximised = true;
  PreviewZoom previewZoom = PreviewZoom::PageWidth;
};

// Building blocks for layouts.
ReportElement text(double x, double y, double width, double height, const Expression& value,
                   TextStyle style = {});
ReportElement masked(double x, double y, double width, double height, const Expression& value,
                     const QString& mask, TextStyle style = {.alignment = Qt::AlignRight});
ReportElement shown(double x, double y, double width, double height, const Expression& value,
                    Show show, TextStyle style = {});
ReportElement line(double x1, double y, double x2);
ReportElement frame(double x, double y, double width, double height);
ReportElement picture(double x, double y, double width, double height, const Expression& bytes);

} // namespace veltra::reports
