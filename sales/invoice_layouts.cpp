/*
 * Builds the layouts that a sales invoice prints with: three A4 layouts, two A5 layouts and a roll
 * receipt, chosen by invoiceLayout. The paper layouts share one build. An InvoiceStyle holds what
 * differs between them, and invoice fits the Item Name column to the page and stacks the title,
 * column header, detail and summary bands. Some layout functions then add a page footer or a
 * category group header. The title and summary bands place their elements along running y
 * positions, and each band's height comes from the lowest one. The receipt fills a RollReceipt
 * instead and leaves placement to rollReceiptLayout.
 */
#include "sales/invoice_layouts.h"

#include "reports/document_layout.h"

namespace veltra::sales {

namespace {

using namespace reports;
namespace data = invoice_data;

// Captions and fields as the printed invoice reads them.
Expression company(const char* name) { return rowField(data::company, QString::fromLatin1(name)); }
Expression header(const char* name) { return rowField(data::header, QString::fromLatin1(name)); }
// A field of the current invoice line, as opposed to the company or header rows above.
Expression lineField(const char* name) { return field(QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

// Body text is 9 points; the right-aligned style is used for amounts, the centred one for centred
// captions.
const TextStyle kBody{.pointSize = 9};
const TextStyle kRight{.pointSize = 9, .alignment = Qt::AlignRight};
const TextStyle kCentred{.pointSize = 9, .alignment = Qt::AlignHCenter};

// What differs between the invoice layouts; the rest is shared.
struct InvoiceStyle {
  PageSetup page;
  bool companyHeading = true;      // false on letterhead paper
  bool fullCompanyContact = false; // "Phone:", "Mobile:", "Fax:", "Email:"
  // Header field shown after Salesman:; A4 and A5 with location switch it to salesmanname.
  const char* salesmanField = "username";
  bool preparedBy = false;
  bool orderReference = false;
  // Mask for the summary totals; A5 sets ###,##.00.
  const char* amountMask = "0.00";
  bool words = false;
  bool noteCaption = false;
  bool fullSummary = false; // "Gross Value", "GS Tax", "Total Bill", "New Balance"
  bool signature = false;
};

// Company name, logo, address and contacts across the top of the first page.
double addInvoiceHeading(std::vector<ReportElement>& elements, const InvoiceStyle& style,
                         double width) {
  // Without full contacts, the shared company heading is used, and the height it returns is where
  // the title starts.
  if (!style.fullCompanyContact)
    return addCompanyHeading(elements, data::company, width);
  // Logo in a 24 by 20 box at the left, name and address centred 25 in from each side, contacts in
  // two columns splitting that middle. For a width of 190, the middle is 140 and each column 70,
  // leaving a 52-wide value after the 18-wide caption.
  elements.push_back(picture(0, 0, 24, 20, company("logo")));
  elements.push_back(text(25, 0, width - 50, 8, company("Compnayname"),
                          {.pointSize = 16, .bold = true, .alignment = Qt::AlignHCenter}));
  elements.push_back(text(25, 8, width - 50, 5, company("address1"), kCentred));
  const double half = (width - 50) / 2;
  addCaptioned(elements, 25, 13, 18, half - 18, 5, latin("Phone:"),
               text(0, 0, 0, 0, company("phone"), kBody));
  addCaptioned(elements, 25 + half, 13, 18, half - 18, 5, latin("Mobile:"),
               text(0, 0, 0, 0, company("mobile"), kBody));
  addCaptioned(elements, 25, 18, 18, half - 18, 5, latin("Fax:"),
               text(0, 0, 0, 0, company("fax"), kBody));
  addCaptioned(elements, 25 + half, 18, 18, half - 18, 5, latin("Email:"),
               text(0, 0, 0, 0, company("email"), kBody));
  // Fixed height: the contact rows end at 23, and 24 leaves a gap of 1.
  return 24;
}

// "Sales Invoice", the customer on the left, the invoice's numbers on the right.
Band titleBand(const InvoiceStyle& style) {
  const double width = style.page.printableWidth();
  Band band{BandKind::Title, 0, {}};
  // On letterhead paper the heading is skipped, so the title starts at the top of the band.
  double y = style.companyHeading ? addInvoiceHeading(band.elements, style, width) : 0;
  band.elements.push_back(text(0, y, width, 8, "Sales Invoice",
                               {.pointSize = 13, .bold = true, .alignment = Qt::AlignHCenter}));
  // The title is 8 high, so 9 leaves a gap of 1 before the two columns.
  y += 9;
  const double half = width / 2;
  // Captions widen to 27 on pages wider than 150, and are 23 otherwise.
  const double captionWidth = width > 150 ? 27 : 23;
  const auto value = [](const Expression& shownValue) {
    return text(0, 0, 0, 0, shownValue, kBody);
  };
  // left and right track each column's next row separately; each captioned row is 5 high.
  double left = y;
  for (const auto& [caption, name] : {std::pair{"Customer", "Costumer_Name"},
                                      {"Contact #", "Phone"},
                                      {"Address", "Address"},
                                      {"Remarks", "Descripton"}}) {
    addCaptioned(band.elements, 0, left, captionWidth, half - captionWidth - 2, 5, latin(caption),
                 value(header(name)));
    left += 5;
  }
  double right = y;
  const auto addRight = [&](const char* caption, const ReportElement& shownValue) {
    addCaptioned(band.elements, half + 2, right, captionWidth, half - captionWidth - 2, 5,
                 latin(caption), shownValue);
    right += 5;
  };
  addRight("Invoice No.", value(header("Sales_Main_Id")));
  addRight("Date", shown(0, 0, 0, 0, header("Date"), Show::Date, kBody));
  // right has already moved past the Date row, so right - 5 puts the print time on that row, 22
  // past the caption, after the date.
  band.elements.push_back(
      shown(half + 2 + captionWidth + 22, right - 5, 25, 5, printTime(), Show::Time, kBody));
  addRight("Salesman:", value(header(style.salesmanField)));
  if (style.preparedBy)
    addRight("Prepare by", value(header("username")));
  // The order reference adds Order Ref No. and an empty TRN # on the right, and an empty TRN # on
  // the left under Remarks.
  if (style.orderReference) {
    addRight("Order Ref No.", value(header("Demand_Id")));
    addRight("TRN #", value(Expression()));
    addCaptioned(band.elements, 0, left, captionWidth, half - captionWidth - 2, 5, latin("TRN #"),
                 value(Expression()));
    left += 5;
  }
  // Example without a heading or extra rows: both columns start at 9; the left ends at 29 after
  // four rows and the right at 24 after three, so the band is 31 high.
  band.height = std::max(left, right) + 2;
  return band;
}

// Totals on the right; quantity, item count, words and the footer note on the left.
Band summaryBand(const InvoiceStyle& style) {
  const double width = style.page.printableWidth();
  const QString mask = latin(style.amountMask);
  Band band{BandKind::Summary, 0, {}};
  band.elements.push_back(line(0, 0.5, width));
  const double captionWidth = 34;
  const double valueWidth = 26;
  // The totals sit against the right margin: a 34-wide caption and a 26-wide value, 60 in all.
  const double x = width - captionWidth - valueWidth;
  std::vector<std::pair<const char*, const char*>> totals;
  // The full summary renames three captions; the seven fields are the same either way.
  if (style.fullSummary)
    totals = {{"Gross Value", "Total_Amount"},
              {"Discount", "totaldiscount"},
              {"GS Tax", "tax"},
              {"Total Bill", "Net_Amount"},
              {"Cash Receive", "Paid"},
              {"Previous Balance", "pbalance"},
              {"New Balance", "Totalbalance"}};
  else // the tax printed too, so that the paper adds up to its net amount
    totals = {{"Sub Total", "Total_Amount"},
              {"Discount", "totaldiscount"},
              {"GS Tax", "tax"},
              {"Net Amount", "Net_Amount"},
              {"Cash Receive", "Paid"},
              {"Previous Balance", "pbalance"},
              {"Total Balance", "Totalbalance"}};
  // Seven rows of 5 starting at 1.5 end at 36.5.
  double y = 1.5;
  for (const auto& [caption, name] : totals) {
    addCaptioned(band.elements, x, y, captionWidth, valueWidth, 5, latin(caption),
                 masked(0, 0, 0, 0, header(name), mask, kRight));
    y += 5;
  }
  // The left side stops 4 short of the totals, so wrapped text stays clear of them.
  const double leftWidth = x - 4;
  addCaptioned(band.elements, 0, 1.5, 25, 20, 5, latin("Total Qty"),
               masked(0, 0, 0, 0, sum(lineField("Qty")), latin("#.##"), kBody));
  addCaptioned(band.elements, 0, 6.5, 25, 20, 5,
               latin(style.fullSummary ? "Total Items" : "Total Item"),
               text(0, 0, 0, 0, count(), kBody));
  // Total Qty and Total Item end at 11.5; below them, the words and then the footer note each take
  // 11.
  double left = 12;
  if (style.words) {
    band.elements.push_back(text(0, left, leftWidth, 10, caption(data::words),
                                 {.pointSize = 8, .bold = true, .wordWrap = true}));
    left += 11;
  }
  const TextStyle note{.pointSize = 8, .wordWrap = true};
  if (style.noteCaption) {
    band.elements.push_back(text(0, left, 13, 5, "Note:", {.pointSize = 8, .bold = true}));
    band.elements.push_back(text(13, left, leftWidth - 13, 10, company("invoicefooter"), note));
  } else {
    band.elements.push_back(text(0, left, leftWidth, 10, company("invoicefooter"), note));
  }
  left += 11;
  // With the words, the left side ends at 34, so the totals' 36.5 decides: the band is 37.5 high,
  // or 55.5 with the signature's 18 added.
  y = std::max(y, left);
  if (style.signature) {
    // Signature block: a note 4 below the summary, then a 60-wide line at the right 12 below, with
    // its caption underneath.
    band.elements.push_back(text(0, y + 4, 70, 5, "Goods Recive in good Condition", kBody));
    band.elements.push_back(line(width - 60, y + 12, width));
    band.elements.push_back(text(width - 60, y + 12, 60, 5, "Reciver's Signature", kCentred));
    y += 18;
  }
  band.height = y + 1;
  return band;
}

ReportLayout invoice(const InvoiceStyle& style, std::vector<Column> columns) {
  ReportLayout layout;
  layout.title = latin("Sales Invoice");
  layout.page = style.page;
  const double width = style.page.printableWidth();
  // The item name takes what the other columns leave.
  double others = 0;
  // Example: the other A4 columns take 12+18+20+18+24+28 = 120, so on a printable width of 190
  // Item Name gets 70.
  for (const Column& column : columns)
    others += column.caption == latin("Item Name") ? 0 : column.width;
  for (Column& column : columns)
    if (column.caption == latin("Item Name"))
      column.width = width - others;
  // Bands in order: title, column header, detail, summary; the layout functions append any further
  // bands after these.
  layout.bands = {titleBand(style), columnHeaderBand(columns, 6, 9), detailBand(columns, 5.5, 9),
                  summaryBand(style)};
  layout.previewMaximised = true;
  layout.previewZoom = PreviewZoom::PageWidth;
  return layout;
}

Column textColumn(const char* caption, double width, const Expression& value) {
  // Text columns have no mask and align left, while amount columns take a mask and align right.
  return {latin(caption), width, value, {}, Qt::AlignLeft};
}

Column amountColumn(const char* caption, double width, const char* name, const char* mask) {
  return {latin(caption), width, lineField(name), latin(mask), Qt::AlignRight};
}

ReportLayout a4Invoice() {
  // Plain A4: the salesman's name rather than the user's, a Prepare by row with the user, the
  // amount in words, and a captioned note.
  InvoiceStyle style{.page = PageSetup::a4Portrait(),
                     .salesmanField = "salesmanname",
                     .preparedBy = true,
                     .words = true,
                     .noteCaption = true};
  // Item name and location come from the fields named in invoice_data, not from the line's
  // Sub_Catagory_Name.
  return invoice(style, {textColumn("S/No.", 12, lineNumber()),
                         textColumn("Code", 18, lineField("Sub_Catagory_id")),
                         textColumn("Item Name", 0, field(data::itemName)),
                         textColumn("Loc", 20, field(data::itemLocation)),
                         amountColumn("Qty", 18, "Qty", "#.##"),
                         amountColumn("Price", 24, "Unit_Prince", "0.00"),
                         amountColumn("Total", 28, "Netamount", "0.00")});
}

std::vector<Column> fullColumns() {
  // Shared by the full and letterhead A4 layouts: no location column, and the item name is the
  // line's own Sub_Catagory_Name.
  return {textColumn("S/No.", 12, lineNumber()),
          textColumn("Code", 18, lineField("Sub_Catagory_id")),
          textColumn("Item Name", 0, lineField("Sub_Catagory_Name")),
          amountColumn("Qty", 18, "Qty", "#.##"),
          amountColumn("Price", 24, "Unit_Prince", "0.00"),
          amountColumn("Total", 28, "Netamount", "0.00")};
}

ReportLayout a4FullInvoice() {
  // Full A4: contacts in the heading, order reference rows, the full summary captions and the
  // signature block, with the default username after Salesman:.
  InvoiceStyle style{.page = PageSetup::a4Portrait(),
                     .fullCompanyContact = true,
                     .orderReference = true,
                     .fullSummary = true,
                     .signature = true};
  ReportLayout layout = invoice(style, fullColumns());
  Band footer{BandKind::PageFooter,
              8,
              {text(0, 2, 12, 5, "Page", kBody), text(12, 2, 10, 5, pageNumber(), kBody),
               text(style.page.printableWidth() - 40, 2, 40, 5, "NEXT PAGE",
                    {.pointSize = 9, .bold = true, .alignment = Qt::AlignRight})}};
  // onLastPage is cleared, so the NEXT PAGE note is left off the final page.
  footer.onLastPage = false;
  layout.bands.push_back(footer);
  return layout;
}

ReportLayout letterheadInvoice() {
  PageSetup page = PageSetup::a4Portrait();
  page.marginTop = 63.5; // the letterhead's printed heading
  // With no heading, the title band starts at the top margin.
  InvoiceStyle style{.page = page,
                     .companyHeading = false,
                     .orderReference = true,
                     .fullSummary = true,
                     .signature = true};
  // Its footer, 6 high, shows only the page number.
  ReportLayout layout = invoice(style, fullColumns());
  layout.bands.push_back(
      {BandKind::PageFooter,
       6,
       {text(0, 1, 12, 5, "Page", kBody), text(12, 1, 10, 5, pageNumber(), kBody)}});
  return layout;
}

ReportLayout a5Invoice(bool location) {
  // location selects the salesman's name, the Loc column and category grouping; without it, the
  // user's name prints.
  InvoiceStyle style{.page = PageSetup::a5Portrait(),
                     .salesmanField = location ? "salesmanname" : "username",
                     .amountMask = "###,##.00",
                     .words = true,
                     .noteCaption = true};
  std::vector<Column> columns = {amountColumn("Qty", 14, "Qty", "#.##"),
                                 textColumn("Item Name", 0, field(data::itemName))};
  if (location)
    columns.push_back(textColumn("Loc", 16, field(data::itemLocation)));
  columns.push_back(amountColumn("Price", 20, "Unit_Prince", "0.00"));
  columns.push_back(amountColumn("Total", 24, "Netamount", "###,##.00"));
  ReportLayout layout = invoice(style, columns);
  if (location) {
    // Lines are grouped by main category, under a bold header band holding the category's name.
    layout.groupBy = lineField("Main_Catagory_id");
    layout.bands.push_back(
        {BandKind::GroupHeader,
         5.5,
         {text(0, 0, style.page.printableWidth(), 5.5, lineField("Main_Catagory_Name"),
               {.pointSize = 9, .bold = true})}});
  }
  // Both A5 layouts end with a page-of-pages footer.
  layout.bands.push_back(pageOfPagesFooter());
  return layout;
}

// The roll: every line takes two rows, the item's name over its figures.
ReportLayout receipt() {
  // Receipt text is 7.5 points, and every amount uses the 0,000.00 mask.
  const TextStyle small{.pointSize = 7.5};
  const QString mask = latin("0,000.00");
  const auto amount = [&](const Expression& value) { return masked(0, 0, 0, 0, value, mask); };
  // The figures on each line's second row take 12+9+15+12+19 = 67 across.
  RollReceipt roll{
      .title = latin("Sales Invoice"),
      .companySet = data::company,
      .underHeading = caption(data::posLabel),
      .values = {{latin("Invoice No."), text(0, 0, 0, 0, header("Sales_Main_Id"), small)},
                 {latin("Date"), shown(0, 0, 0, 0, header("Date"), Show::Date, small)},
                 {latin("Customer"), text(0, 0, 0, 0, header("Costumer_Name"), small)},
                 {latin("Address"), text(0, 0, 0, 0, header("Address"), small)},
                 {latin("Contact #"), text(0, 0, 0, 0, header("Phone"), small)},
                 {latin("Salesman"), text(0, 0, 0, 0, header("salesmanname"), small)}},
      .printTimeBeside = 1,
      .lineName = lineField("Sub_Catagory_Name"),
      .figures = {{latin("Loc"), 12, text(0, 0, 0, 0, lineField("location"), small)},
                  {latin("Qty"), 9, masked(0, 0, 0, 0, lineField("Qty"), latin("#.##"))},
                  {latin("Price"), 15, amount(lineField("Unit_Prince"))},
                  {latin("Disc"), 12, amount(lineField("discamount"))},
                  {latin("Total"), 19, amount(lineField("T_Prince"))}},
  };
  // Six header totals, then the quantity summed over the lines.
  for (const auto& [captionText, name] : {std::pair{"Sub Total", "Total_Amount"},
                                          {"Discount", "totaldiscount"},
                                          {"Total Amount", "Net_Amount"},
                                          {"Cash Receive", "Paid"},
                                          {"Previous Balance", "pbalance"},
                                          {"Total Balance", "Totalbalance"}})
    roll.totals.push_back({latin(captionText), amount(header(name))});
  roll.totals.push_back(
      {latin("Total Qty"), masked(0, 0, 0, 0, sum(lineField("Qty")), latin("#.##"))});
  return rollReceiptLayout(roll);
}

} // namespace

ReportLayout invoiceLayout(InvoiceLayout layout) {
  switch (layout) {
  case InvoiceLayout::A4:
    return a4Invoice();
  case InvoiceLayout::Receipt:
    return receipt();
  case InvoiceLayout::A4Full:
    return a4FullInvoice();
  case InvoiceLayout::A5WithLocation:
    return a5Invoice(true);
  case InvoiceLayout::A4Letterhead:
    return letterheadInvoice();
  case InvoiceLayout::A5:
    return a5Invoice(false);
  }
  // Reached only for a value outside the enumerators, which then prints as plain A4.
  return a4Invoice();
}

bool linesByCategory(InvoiceLayout layout) {
  // True for A4 and both A5 layouts; Receipt, A4Full and A4Letterhead give false.
  return layout == InvoiceLayout::A4 || layout == InvoiceLayout::A5WithLocation ||
         layout == InvoiceLayout::A5;
}

} // namespace veltra::sales
