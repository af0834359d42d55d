/*
 * Turns document descriptions into report layouts made of bands. documentLayout() stacks a title
 * band, column headers, details and a summary for full pages, with an optional group header and
 * page-number footer. rollReceiptLayout() builds a narrow, centred receipt for a roll of the given
 * width. Each band builder keeps a running y, advancing it by each row's height, and sets the
 * band's height from where its content ends. addCompanyHeading() and pageOfPagesFooter() are
 * shared pieces.
 */
#include "reports/document_layout.h"

namespace veltra::reports {

namespace {

const TextStyle kBody{.pointSize = 9};
const TextStyle kCentred{.pointSize = 9, .alignment = Qt::AlignHCenter};

// Copies the element with a new point size, so values from callers print at the band's size
// whatever size they came with.
ReportElement restyled(ReportElement element, double pointSize) {
  element.style.pointSize = pointSize;
  return element;
}

// The title and the document's values in two halves under the company's heading.
Band titleBand(const DocumentPage& document) {
  const double width = document.page.printableWidth();
  Band band{BandKind::Title, 0, {}};
  // The heading returns 20, so the title sits at y 20 and the captioned values start at 29.
  double y = addCompanyHeading(band.elements, document.companySet, width);
  band.elements.push_back(text(0, y, width, 8, document.title,
                               {.pointSize = 13, .bold = true, .alignment = Qt::AlignHCenter}));
  y += 9;
  const double half = width / 2;
  // On a printable width of 190, captions are 27 wide and values 95 − 27 − 2 = 66, and the right
  // column starts at 97, two past the middle.
  const double captionWidth = width > 150 ? 27 : 23;
  const double valueWidth = half - captionWidth - 2;
  double left = y;
  for (const CaptionedValue& value : document.left) {
    addCaptioned(band.elements, 0, left, captionWidth, valueWidth, 5, value.caption,
                 restyled(value.value, kBody.pointSize));
    left += 5;
  }
  double right = y;
  for (size_t row = 0; row < document.right.size(); ++row) {
    const CaptionedValue& value = document.right[row];
    addCaptioned(band.elements, half + 2, right, captionWidth, valueWidth, 5, value.caption,
                 restyled(value.value, kBody.pointSize));
    // The print time goes beside the right-hand row numbered printTimeBeside, 22 past that row's
    // caption; with the numbers above it starts at 146. A value matching no row places no time.
    if (int(row) == document.printTimeBeside)
      band.elements.push_back(
          shown(half + 2 + captionWidth + 22, right, 25, 5, printTime(), Show::Time, kBody));
    right += 5;
  }
  // The band ends 2 below whichever column of values runs longer.
  band.height = std::max(left, right) + 2;
  return band;
}

// Totals on the right; counts, words and the footer note on the left.
Band summaryBand(const DocumentPage& document) {
  const double width = document.page.printableWidth();
  Band band{BandKind::Summary, 0, {line(0, 0.5, width)}};
  const double captionWidth = 34;
  const double valueWidth = 26;
  // Totals are pinned to the right edge: with width 190 they start at 130, and the left side keeps
  // 126 for the words and the note.
  const double x = width - captionWidth - valueWidth;
  double right = 1.5;
  for (const CaptionedValue& total : document.totals) {
    addCaptioned(band.elements, x, right, captionWidth, valueWidth, 5, total.caption,
                 restyled(total.value, kBody.pointSize));
    right += 5;
  }
  const double leftWidth = x - 4;
  double left = 1.5;
  for (const CaptionedValue& count : document.counts) {
    addCaptioned(band.elements, 0, left, 25, 20, 5, count.caption,
                 restyled(count.value, kBody.pointSize));
    left += 5;
  }
  left += 1;
  // The words and the note each take a 10-high wrapped box and advance 11; an empty text takes no
  // room.
  if (!document.words.isEmpty()) {
    band.elements.push_back(text(0, left, leftWidth, 10, document.words,
                                 {.pointSize = 8, .bold = true, .wordWrap = true}));
    left += 11;
  }
  if (!document.footerNote.isEmpty()) {
    const TextStyle note{.pointSize = 8, .wordWrap = true};
    // With the caption, "Note:" fills the first 13 and the note text starts after it.
    const double noteX = document.noteCaption ? 13 : 0;
    if (document.noteCaption)
      band.elements.push_back(text(0, left, 13, 5, "Note:", {.pointSize = 8, .bold = true}));
    band.elements.push_back(text(noteX, left, leftWidth - noteX, 10, document.footerNote, note));
    left += 11;
  }
  band.height = std::max(left, right) + 1;
  return band;
}

} // namespace

ReportLayout documentLayout(const DocumentPage& document) {
  ReportLayout layout;
  layout.title = document.title;
  layout.page = document.page;
  // A column of width 0 takes what the other columns leave: a printable width of 190 and fixed
  // widths summing to 150 give it 40.
  std::vector<Column> columns = document.columns;
  double others = 0;
  for (const Column& column : columns)
    others += column.width;
  for (Column& column : columns)
    if (column.width == 0)
      column.width = document.page.printableWidth() - others;
  // The four fixed bands come first; the group header and the page footer are appended only when
  // asked for.
  layout.bands = {titleBand(document), columnHeaderBand(columns, 6, 9),
                  detailBand(columns, 5.5, 9), summaryBand(document)};
  if (!document.groupBy.isEmpty()) {
    layout.groupBy = document.groupBy;
    layout.bands.push_back({BandKind::GroupHeader,
                            5.5,
                            {text(0, 0, document.page.printableWidth(), 5.5,
                                  document.groupCaption, {.pointSize = 9, .bold = true})}});
  }
  if (document.pageOfPages)
    layout.bands.push_back(pageOfPagesFooter());
  layout.previewMaximised = true;
  layout.previewZoom = PreviewZoom::PageWidth;
  return layout;
}

ReportLayout rollReceiptLayout(const RollReceipt& receipt) {
  ReportLayout layout;
  layout.title = receipt.title;
  layout.page = PageSetup::roll(receipt.width);
  layout.previewMaximised = false;
  layout.previewZoom = PreviewZoom::WholePage;
  const double width = layout.page.printableWidth();
  const double small = 7.5;
  const TextStyle centred{.pointSize = 8, .alignment = Qt::AlignHCenter};
  const auto company = [&](const char* name) {
    return rowField(receipt.companySet, QString::fromLatin1(name));
  };

  Band title{BandKind::Title, 0, {}};
  double y = 0;
  if (receipt.logo) {
    // The 24-wide logo is centred, so on a width of 72 it starts at 24; everything below then
    // starts at 17 instead of 0.
    title.elements.push_back(picture((width - 24) / 2, 0, 24, 16, company("logo")));
    y = 17;
  }
  title.elements.push_back(text(0, y, width, 6, company("Compnayname"),
                                {.pointSize = 11, .bold = true, .alignment = Qt::AlignHCenter}));
  y += 6;
  for (const char* name : {"phone", "address1", "address2"}) {
    title.elements.push_back(text(0, y, width, 4, company(name), centred));
    y += 4;
  }
  if (!receipt.underHeading.isEmpty()) {
    title.elements.push_back(text(0, y, width, 4, receipt.underHeading, centred));
    y += 4;
  }
  title.elements.push_back(text(0, y, width, 5, receipt.title,
                                {.pointSize = 9, .bold = true, .alignment = Qt::AlignHCenter}));
  y += 5;
  for (size_t row = 0; row < receipt.values.size(); ++row) {
    // Captions take the first 20 and values the rest of the width.
    addCaptioned(title.elements, 0, y, 20, width - 20, 4, receipt.values[row].caption,
                 restyled(receipt.values[row].value, small));
    if (int(row) == receipt.printTimeBeside)
      title.elements.push_back(
          shown(38, y, 29, 4, printTime(), Show::Time, {.pointSize = small}));
    y += 4;
  }
  title.height = y + 1;

  // The header band has two rows, "Item Name" on the top row and each figure's caption at y 4,
  // between rules at 0 and 8.5. The detail band has the same two rows, with the line's name above
  // its figures.
  Band columns{BandKind::ColumnHeader,
               8.5,
               {text(0, 0, width, 4, "Item Name", {.pointSize = small, .bold = true})}};
  Band detail{BandKind::Detail, 8, {text(0, 0, width, 4, receipt.lineName, {.pointSize = small})}};
  double x = 0;
  for (const RollColumn& figure : receipt.figures) {
    // Each heading aligned as its figures are.
    columns.elements.push_back(
        text(x, 4, figure.width, 4, figure.caption,
             {.pointSize = small, .bold = true, .alignment = figure.value.style.alignment}));
    ReportElement value = restyled(figure.value, small);
    value.box = QRectF(x, 4, figure.width, 4);
    detail.elements.push_back(value);
    x += figure.width;
  }
  columns.elements.push_back(line(0, 0, width));
  columns.elements.push_back(line(0, 8.5, width));

  Band summary{BandKind::Summary, 0, {line(0, 0.5, width)}};
  y = 1.5;
  for (const CaptionedValue& total : receipt.totals) {
    // Totals start at 12 with captions 31 wide, so the values, width − 43 wide, end at the right
    // edge: 12 + 31 + (width − 43) = width.
    addCaptioned(summary.elements, 12, y, 31, width - 43, 4, total.caption,
                 restyled(total.value, small));
    y += 4;
  }
  y += 1;
  summary.elements.push_back(
      text(0, y, width, 8, company("invoicefooter"),
           {.pointSize = small, .alignment = Qt::AlignHCenter, .wordWrap = true}));
  y += 8;
  summary.elements.push_back(text(0, y, width, 5, "Thank You For Shoping Here",
                                  {.pointSize = 8, .bold = true, .alignment = Qt::AlignHCenter}));
  summary.height = y + 6;
  layout.bands = {title, columns, detail, summary};
  return layout;
}

double addCompanyHeading(std::vector<ReportElement>& elements, const QString& companySet,
                         double width) {
  const auto company = [&](const char* name) {
    return rowField(companySet, QString::fromLatin1(name));
  };
  // The name spans the width less 25 on each side, leaving the logo's room on the left and the
  // same margin on the right. The phone and the email split that span into two halves.
  const double half = (width - 50) / 2;
  elements.push_back(picture(0, 0, 24, 20, company("logo")));
  elements.push_back(text(25, 0, width - 50, 8, company("Compnayname"),
                          {.pointSize = 16, .bold = true, .alignment = Qt::AlignHCenter}));
  elements.push_back(text(25, 8, width - 50, 5, company("address1"), kCentred));
  elements.push_back(text(25, 13, half, 5, company("phone"), kCentred));
  elements.push_back(text(25 + half, 13, half, 5, company("email"), kCentred));
  // The logo's height, 20, is returned as the y where the caller continues.
  return 20;
}

Band pageOfPagesFooter() {
  // "Page n of m" fills the first 30 units, with both numbers centred in their 7-wide boxes.
  return {BandKind::PageFooter,
          6,
          {text(0, 1, 10, 5, "Page", kBody), text(10, 1, 7, 5, pageNumber(), kCentred),
           text(17, 1, 6, 5, "of", kBody), text(23, 1, 7, 5, pageCount(), kCentred)}};
}

} // namespace veltra::reports
