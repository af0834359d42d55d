/*
 * Builds the printed receipt of a cash row as a layout with one title band, in either an A5
 * landscape form or a 72 roll form, plus the data that fills it. The company setting
 * `paymentrecipt` chooses the form: the value 1 gives the roll, any other value gives A5. Layout
 * elements refer to receipt values by caption name ("Title", "Date", "Reference" and the rest) and
 * to company fields under `kCompany`. cashReceiptReport must therefore fill captions with exactly
 * those names and register the company row under the same key, or those fields print empty.
 */
#include "cash/cash_receipt_report.h"

#include "reports/amount_in_words.h"
#include "reports/report_blocks.h"
#include "store/money_columns.h"

namespace veltra::accounts {

namespace {

using namespace reports;

// The company row's key: company() builds field expressions against it and cashReceiptReport
// registers the row under it, so both must keep using this one constant.
const QString kCompany = QStringLiteral("company");

Expression company(const char* name) { return rowField(kCompany, QString::fromLatin1(name)); }
QString latin(const char* text) { return QString::fromLatin1(text); }

// The receipt's page: one title band, from the heading to the signatures.
ReportLayout receiptLayout(bool thermal) {
  ReportLayout layout;
  layout.title = latin("Payment Receipt");
  layout.page = thermal ? PageSetup::roll(72) : PageSetup::a5Landscape();
  layout.previewMaximised = false;
  layout.previewZoom = PreviewZoom::WholePage;
  const double width = layout.page.printableWidth();
  const double point = thermal ? 8 : 10;
  const TextStyle body{.pointSize = point};
  const TextStyle bold{.pointSize = point, .bold = true};
  const TextStyle centred{.pointSize = point, .alignment = Qt::AlignHCenter};
  // The line height; every y position below steps by it, so changing it moves the whole receipt.
  const double row = thermal ? 5 : 6.5;

  Band band{BandKind::Title, 0, {}};
  // On A5 the heading starts at 30, clear of the 28-wide logo at x 0; the roll has no logo, so the
  // heading spans the full width.
  const double headingX = thermal ? 0 : 30;
  const double headingWidth = width - 2 * headingX;
  if (!thermal)
    band.elements.push_back(picture(0, 0, 28, 22, company("logo")));
  band.elements.push_back(
      text(headingX, 0, headingWidth, row + 2, company("Compnayname"),
           {.pointSize = point + 5, .bold = true, .alignment = Qt::AlignHCenter}));
  band.elements.push_back(text(headingX, row + 2, headingWidth, row, company("phone"), centred));
  band.elements.push_back(
      text(headingX, 2 * row + 2, headingWidth, row, company("address1"), centred));
  // On the roll the heading is three lines plus 4 high (3 × 5 + 4 = 19); on A5 the details start
  // at 26, below the 22-high logo.
  double y = thermal ? 3 * row + 4 : 26;
  const double captionWidth = thermal ? 32 : 50;
  // Each call adds one caption-and-value line at the current y and then advances y by a row, so
  // the order of the calls below is the printed order.
  const auto captioned = [&](const char* captionText, const ReportElement& value) {
    addCaptioned(band.elements, 0, y, captionWidth, width - captionWidth, row, latin(captionText),
                 value);
    y += row;
  };
  const auto receiptText = [](const char* name, const TextStyle& style) {
    return text(0, 0, 0, 0, caption(latin(name)), style);
  };
  if (thermal) {
    // Too wide for one line of the roll: the caption above the title.
    band.elements.push_back(text(0, y, width, row, "Payment Receiv/Paid :", body));
    band.elements.push_back(text(0, y + row, width, row, caption(latin("Title")), bold));
    y += 2 * row;
  } else {
    captioned("Payment Receiv/Paid :", receiptText("Title", bold));
  }
  captioned("Date:", shown(0, 0, 0, 0, caption(latin("Date")), Show::Date, body));
  captioned("Ref No:", receiptText("Reference", body));
  captioned("Account:", receiptText("Party", body));
  captioned("Description", receiptText("Description", body));
  captioned("Amount", receiptText("Amount", bold));
  // "Amount in Words" appears only on A5; on the roll the Words caption is filled but never shown.
  if (!thermal)
    captioned("Amount in Words", receiptText("Words", body));
  captioned("Old Balance", receiptText("OldBalance", body));
  captioned("Balance", receiptText("Balance", body));

  // Signature blocks: who received the money and who paid it (a third line on the roll).
  y += row;
  const QStringList blocks =
      thermal ? QStringList{latin("Amount Receiv By"), latin("Amount Paid By"), QString()}
              : QStringList{latin("Amount Receiv By"), latin("Amount Paid By")};
  const double blockWidth = thermal ? width : width / 2;
  for (qsizetype i = 0; i < blocks.size(); ++i) {
    const double x = thermal ? 0 : double(i) * blockWidth;
    // Roll blocks are stacked, each three rows tall; A5 blocks sit side by side at the same top,
    // each half the width.
    const double top = thermal ? y + double(i) * 3 * row : y;
    band.elements.push_back(text(x, top, blockWidth, row, blocks[i], bold));
    band.elements.push_back(text(x, top + row, blockWidth, row, "Name:__________________", body));
    band.elements.push_back(
        text(x, top + 2 * row, blockWidth, row, "Signature:__________________", body));
  }
  // On the roll: y + 3 blocks × 3 × 5 + 2, i.e. y + 47; on A5: y + 3 × 6.5 + 2, i.e. y + 21.5.
  band.height = (thermal ? y + double(blocks.size()) * 3 * row : y + 3 * row) + 2;
  layout.bands.push_back(std::move(band));
  return layout;
}

// A null balance prints as an empty string instead of a zero amount.
QString balanceText(const QVariant& balance) {
  return balance.isNull() ? QString() : store::moneyText(store::asNumber(balance));
}

} // namespace

CashReceiptReport cashReceiptReport(store::DataModule& sdata, const CashReceipt& receipt) {
  const bool thermal = sdata.companyRow().value(0, u"paymentrecipt").toInt() == 1;
  CashReceiptReport report{receiptLayout(thermal), {}};
  report.data.rows.emplace(kCompany, sdata.companyRow());
  // These keys must match the caption names used in receiptLayout; an unmatched name leaves its
  // field empty.
  report.data.captions = {{QStringLiteral("Title"), receipt.title},
                          {QStringLiteral("Date"), receipt.date},
                          {QStringLiteral("Reference"), receipt.reference},
                          {QStringLiteral("Party"), receipt.party},
                          {QStringLiteral("Description"), receipt.description},
                          {QStringLiteral("Amount"), store::moneyText(receipt.amount)},
                          {QStringLiteral("Words"), amountInWords(receipt.amount)},
                          {QStringLiteral("OldBalance"), balanceText(receipt.oldBalance)},
                          {QStringLiteral("Balance"), balanceText(receipt.balance)}};
  return report;
}

} // namespace veltra::accounts
