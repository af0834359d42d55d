#pragma once

#include "reports/report_blocks.h"

#include <vector>

namespace veltra::reports {

// A caption and the value printed beside it.
struct CaptionedValue {
  QString caption{};
  ReportElement value{}; // its box is placed by the layout
};

// A document on A4 or A5 as the shop's papers look: the company's heading, the title, the
// document's values in two halves, its lines in columns (grouped when `groupBy` is set), its
// totals on the right and its counts on the left, the amount in words and the footer note.
struct DocumentPage {
  QString title{};
  PageSetup page = PageSetup::a4Portrait();
  QString companySet{}; // the data set holding the company row
  std::vector<CaptionedValue> left{};
  std::vector<CaptionedValue> right{};
  int printTimeBeside = -1; // the row of `right` that the print time follows; -1: none
  std::vector<Column> columns{}; // a width of 0 takes what the others leave
  Expression groupBy{};
  Expression groupCaption{};
  std::vector<CaptionedValue> totals{};
  std::vector<CaptionedValue> counts{};
  Expression words{};      // empty: no amount in words
  Expression footerNote{}; // empty: none
  bool noteCaption = false;
  bool pageOfPages = false; // "Page" n "of" total at the foot of every page
};

ReportLayout documentLayout(const DocumentPage& document);

// One line of a receipt roll: the item's name, and under it `figures` side by side.
struct RollColumn {
  QString caption{};
  double width = 10;
  ReportElement value{}; // its box is placed by the layout
};

// A receipt on the roll: the company's name, phone and addresses centred over the title, the
// captioned values, each line as its name over its figures, the totals, the company's footer
// and the thanks.
struct RollReceipt {
  QString title{};
  double width = 73;
  QString companySet{};
  bool logo = false;
  Expression underHeading{}; // a line between the addresses and the title; empty: none
  std::vector<CaptionedValue> values{};
  int printTimeBeside = -1; // as on DocumentPage
  Expression lineName{};
  std::vector<RollColumn> figures{};
  std::vector<CaptionedValue> totals{};
};

ReportLayout rollReceiptLayout(const RollReceipt& receipt);

// The company's logo, name, first address line, phone and e-mail across the top of a page.
// Returns the height it takes.
double addCompanyHeading(std::vector<ReportElement>& elements, const QString& companySet,
                         double width);

// "Page" n "of" total.
Band pageOfPagesFooter();

} // namespace veltra::reports
