/*
 * Builds the report preview window. The constructor fills the document once from its own copies of
 * the layout and data. After that, every page move and every zoom ends in render(), which draws
 * the current page as a pixmap at screen resolution times the zoom. showPage clamps the page and
 * updates the page label, and while fitting_ holds it recomputes the fitted zoom before drawing.
 * An event filter on the scroll area's viewport redoes that fit on each resize. Zoom In and Zoom
 * Out clear fitting_, so the zoom stays put until Whole Page or Page Width is chosen again.
 * Printing and saving run through guarded, which shows a store::Error in a message box instead of
 * letting it escape.
 */
#include "widgets/report_preview.h"

#include "reports/report_filler.h"
#include "reports/report_painter.h"
#include "reports/report_table.h"
#include "reports/spreadsheet_export.h"
#include "widgets/messages.h"
#include "widgets/report_printing.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace veltra::reports::ui {

namespace {

// A page is drawn at 96 dots per inch times the zoom, so at zoom 1 an A4 width of 210 mm is 210 ×
// 96 / 25.4 ≈ 794 pixels.
constexpr double kScreenDotsPerInch = 96;
// Each Zoom In multiplies by 1.25 and each Zoom Out divides by it, held between 0.1 and 8; two
// steps in from 1 give 1.5625.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 8;

// save() compares the chosen filter against these strings to set the suffix added to a name typed
// without one.
const QString kPdfFilter = QStringLiteral("PDF file (*.pdf)");
const QString kSpreadsheetFilter = QStringLiteral("Excel workbook (*.xlsx)");
const QString kSvgFilter = QStringLiteral("SVG drawing (*.svg)");

} // namespace

// document_ is filled from layout_ and data_ in the initialiser list, so those two members must
// stay declared before document_.
ReportPreview::ReportPreview(const ReportLayout& report, const ReportData& contents,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), layout_(report), data_(contents),
      document_(fillReport(layout_, data_)), fit_(layout_.previewZoom) {
  setWindowTitle(document_.title);
  auto* layout = new QVBoxLayout(this);
  // The buttons must be built before showPage runs, since showPage writes to the page label that
  // buildButtons creates.
  layout->addWidget(buildButtons());
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  pageView_ = new QLabel(scroll_);
  scroll_->setWidget(pageView_);
  // Resize events of the viewport reach eventFilter, which refits the page while fitting_ is set.
  scroll_->viewport()->installEventFilter(this);
  layout->addWidget(scroll_, 1);
  const std::pair<QKeySequence, void (ReportPreview::*)()> keys[] = {
      {QKeySequence(Qt::Key_PageDown), &ReportPreview::nextPage},
      {QKeySequence(Qt::Key_PageUp), &ReportPreview::priorPage},
      {QKeySequence(Qt::Key_Home), &ReportPreview::firstPage},
      {QKeySequence(Qt::Key_End), &ReportPreview::lastPage},
      {QKeySequence(Qt::Key_Plus), &ReportPreview::zoomIn},
      {QKeySequence(Qt::Key_Minus), &ReportPreview::zoomOut},
      {QKeySequence(Qt::CTRL | Qt::Key_P), &ReportPreview::print},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &ReportPreview::save},
      {QKeySequence(Qt::Key_Escape), &ReportPreview::closeWindow}};
  for (const auto& [sequence, command] : keys)
    connect(new QShortcut(sequence, this), &QShortcut::activated, this, command);
  resize(900, 700);
  // fitting_ starts true, so this first page is drawn at the zoom fit_ took from the layout.
  showPage(0);
}

QWidget* ReportPreview::buildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, void (ReportPreview::*)()> buttons[] = {
      {"|<", &ReportPreview::firstPage},
      {"<", &ReportPreview::priorPage},
      {">", &ReportPreview::nextPage},
      {">|", &ReportPreview::lastPage},
      {"Whole Page", &ReportPreview::zoomToPage},
      {"Page Width", &ReportPreview::zoomToWidth},
      {"Zoom In", &ReportPreview::zoomIn},
      {"Zoom Out", &ReportPreview::zoomOut},
      {"Print", &ReportPreview::print},
      {"Save", &ReportPreview::save},
      {"Close", &ReportPreview::closeWindow}};
  for (const auto& [caption, command] : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(caption), bar);
    button->setFocusPolicy(Qt::NoFocus); // the keys stay with the page
    connect(button, &QPushButton::clicked, this, command);
    row->addWidget(button);
    // The page label is placed right after the last-page button.
    if (QLatin1String(caption) == QLatin1String(">|")) {
      pageMark_ = new QLabel(bar);
      row->addWidget(pageMark_);
    }
  }
  row->addStretch();
  return bar;
}

template <typename F> void ReportPreview::guarded(F&& command) {
  try {
    command();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(this, error.message());
  }
}

void ReportPreview::showPage(int page) {
  // Keeps the page within 0..pageCount-1, so asking for page 7 of a 5-page report shows index 4,
  // "Page 5 of 5"; with no pages the range collapses to 0.
  page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
  pageMark_->setText(QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(pageCount()));
  if (fitting_)
    fit_ == PreviewZoom::WholePage ? zoomToPage() : zoomToWidth();
  render();
  // Each newly shown page opens scrolled to its top.
  scroll_->verticalScrollBar()->setValue(0);
}

void ReportPreview::firstPage() { showPage(0); }
void ReportPreview::priorPage() { showPage(page_ - 1); }
void ReportPreview::nextPage() { showPage(page_ + 1); }
void ReportPreview::lastPage() { showPage(pageCount() - 1); }

void ReportPreview::zoomToPage() {
  fitting_ = true;
  fit_ = PreviewZoom::WholePage;
  // Example: a viewport of 808×608 leaves 800×600 of room. A4 at 3.78 dots per mm is about
  // 794×1123, so the zoom is min(1.008, 0.534) = 0.534.
  const QSize room = scroll_->viewport()->size() - QSize(8, 8);
  const double dotsPerMm = kScreenDotsPerInch / 25.4;
  zoom_ = std::clamp(std::min(room.width() / (document_.paper.width() * dotsPerMm),
                              room.height() / (document_.paper.height() * dotsPerMm)),
                     kSmallestZoom, kLargestZoom);
  render();
}

void ReportPreview::zoomToWidth() {
  fitting_ = true;
  fit_ = PreviewZoom::PageWidth;
  // The vertical scroll bar's width is left out, so the fitted width still fits once a tall page
  // brings that bar in.
  const double room =
      scroll_->viewport()->width() - scroll_->verticalScrollBar()->sizeHint().width() - 8;
  zoom_ = std::clamp(room / (document_.paper.width() * kScreenDotsPerInch / 25.4), kSmallestZoom,
                     kLargestZoom);
  render();
}

void ReportPreview::zoomIn() {
  fitting_ = false;
  zoom_ = std::min(zoom_ * kZoomStep, kLargestZoom);
  render();
}

void ReportPreview::zoomOut() {
  fitting_ = false;
  zoom_ = std::max(zoom_ / kZoomStep, kSmallestZoom);
  render();
}

void ReportPreview::render() {
  // With no pages there is nothing to draw, and the label keeps what it held.
  if (pageCount() == 0)
    return;
  // The image is drawn at the device pixel ratio and the pixmap is told that ratio. On a 2× screen
  // the page is sharp yet takes the same room as at 1×, because the label is sized in
  // device-independent pixels.
  const double dotsPerInch = kScreenDotsPerInch * zoom_ * devicePixelRatioF();
  QPixmap pixmap = QPixmap::fromImage(pageImage(document_, page_, dotsPerInch));
  pixmap.setDevicePixelRatio(devicePixelRatioF());
  pageView_->setPixmap(pixmap);
  pageView_->resize(pixmap.deviceIndependentSize().toSize());
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event) {
  // A fitted page follows the room it is shown in.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fitting_)
    fit_ == PreviewZoom::WholePage ? zoomToPage() : zoomToWidth();
  return QWidget::eventFilter(watched, event);
}

void ReportPreview::print() {
  guarded([this] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog offers pages 1..pageCount and a Current Page choice; printDocument maps that
    // choice to pages, with page_ as the current one.
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() == QDialog::Accepted)
      printDocument(document_, printer, page_);
  });
}

void ReportPreview::save() {
  QFileDialog dialog(this, QStringLiteral("Save"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kPdfFilter, kSpreadsheetFilter, kSvgFilter});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // Switching filters changes the suffix added to a bare name, so saveAs, which goes by suffix
  // alone, writes the format that was picked.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(filter == kSpreadsheetFilter ? QStringLiteral("xlsx")
                            : filter == kSvgFilter       ? QStringLiteral("svg")
                                                         : QStringLiteral("pdf"));
  });
  // The report's title is offered as the file name.
  dialog.selectFile(document_.title);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const QString path = dialog.selectedFiles().constFirst();
  guarded([this, &path] { saveAs(path); });
}

void ReportPreview::saveAs(const QString& path) {
  // The suffix is lower-cased, so "Sales.PDF" writes a PDF. A spreadsheet is laid out afresh from
  // the layout and data, not from the filled pages. SVG writes only the page on show.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("xlsx"))
    writeWorkbook(path, reportTable(layout_, data_));
  else if (suffix == QLatin1String("svg"))
    writeSvg(document_, page_, path);
  else if (suffix == QLatin1String("pdf"))
    writePdf(document_, path);
  else
    throw ReportError(QStringLiteral("Save as .pdf, .xlsx or .svg"));
}

ReportPreview* showPreview(const ReportLayout& layout, const ReportData& data, QWidget* parent) {
  auto* preview = new ReportPreview(layout, data, parent);
  // The caller gets a pointer to a window that frees itself on close, so the pointer must not be
  // kept past that.
  preview->setAttribute(Qt::WA_DeleteOnClose);
  // Opened from a window that stays on top (sales, point of sale), it stays on top too: it
  // would open behind that window otherwise.
  if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    preview->setWindowFlag(Qt::WindowStaysOnTopHint);
  if (layout.previewMaximised)
    preview->showMaximized();
  else
    preview->show();
  return preview;
}

} // namespace veltra::reports::ui
