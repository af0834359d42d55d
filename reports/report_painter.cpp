/*
 * Draws the pages of a filled ReportDocument and writes them out. paintPage is the only drawing
 * routine: it scales each page item's millimetre box to device dots from the painter's logical
 * resolution and draws it according to its kind. pageImage, writePdf and writeSvg each set up a
 * device of the paper's size and call paintPage, so every output matches. Text gets its font,
 * padding, eliding and direction here, and picture bytes are decoded on every paint.
 */
#include "reports/report_painter.h"

#include "reports/report_filler.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextOption>

namespace veltra::reports {

namespace {

// One family for every script the shop writes: it has Latin, Arabic and Urdu glyphs.
const QString kFontFamily = QStringLiteral("DejaVu Sans");

// The vertical alignment is added to the element's horizontal one. The direction follows the text
// itself, so a right-to-left string mirrors Left and Right.
QTextOption textOption(const PageItem& item) {
  // Wrapped text starts at the top of its box; a single line sits in the middle.
  QTextOption option(item.style.alignment |
                     (item.style.wordWrap ? Qt::AlignTop : Qt::AlignVCenter));
  option.setTextDirection(item.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(item.style.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  return option;
}

void paintText(QPainter& painter, const PageItem& item, const QRectF& cell) {
  // A little air on both sides, so that neighbouring columns never touch.
  const double padding =
      cell.width() > 0 ? std::min(cell.width() / 10, painter.device()->logicalDpiX() / 25.4) : 0;
  const QRectF box = cell.adjusted(padding, 0, -padding, 0);
  QFont font(kFontFamily);
  font.setPointSizeF(item.style.pointSize);
  font.setBold(item.style.bold);
  painter.setFont(font);
  QString text = item.text;
  // Unwrapped text that is too wide is cut with an ellipsis at the padded width, so it does not
  // spill into the next column.
  if (!item.style.wordWrap)
    text = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
  painter.drawText(box, text, textOption(item));
}

void paintPicture(QPainter& painter, const PageItem& item, const QRectF& box) {
  // Bytes that do not decode draw nothing. A decoded image is scaled to fit its box without
  // distortion and set at the box's top left.
  const QImage image = QImage::fromData(item.picture);
  if (image.isNull())
    return;
  const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(box.topLeft(), size), image);
}

QPageLayout pageLayoutOf(const ReportDocument& document) {
  // The paper size is taken as given, so a landscape paper is already wider than tall and Portrait
  // keeps it that way. Margins are zero because item boxes are measured from the paper's corner.
  return QPageLayout(QPageSize(document.paper, QPageSize::Millimeter), QPageLayout::Portrait,
                     QMarginsF());
}

} // namespace

void paintPage(QPainter& painter, const ReportDocument& document, int page) {
  const double dotsPerMm = painter.device()->logicalDpiX() / 25.4;
  const auto scaled = [dotsPerMm](const QRectF& box) {
    return QRectF(box.x() * dotsPerMm, box.y() * dotsPerMm, box.width() * dotsPerMm,
                  box.height() * dotsPerMm);
  };
  painter.save();
  // Lines and frames are a quarter millimetre wide at any resolution. Save and restore leave the
  // caller's pen and font as they were.
  painter.setPen(QPen(Qt::black, 0.25 * dotsPerMm));
  for (const PageItem& item : document.pages.at(size_t(page)).items) {
    const QRectF box = scaled(item.box);
    switch (item.kind) {
    case ReportElement::Kind::Text:
      paintText(painter, item, box);
      break;
    case ReportElement::Kind::Line:
      painter.drawLine(box.topLeft(), box.topRight());
      break;
    case ReportElement::Kind::Frame:
      painter.drawRect(box);
      break;
    case ReportElement::Kind::Picture:
      paintPicture(painter, item, box);
      break;
    }
  }
  painter.restore();
}

QImage pageImage(const ReportDocument& document, int page, double dotsPerInch) {
  const double dotsPerMm = dotsPerInch / 25.4;
  QImage image(qRound(document.paper.width() * dotsPerMm),
               qRound(document.paper.height() * dotsPerMm), QImage::Format_RGB32);
  // The image records its resolution so that it prints at paper size. At 96 dpi an A4 page becomes
  // 794 by 1123 pixels.
  image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
  image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintPage(painter, document, page);
  return image;
}

void writePdf(const ReportDocument& document, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
  QPdfWriter writer(&file);
  writer.setTitle(document.title);
  writer.setCreator(QStringLiteral("VeltraSoft"));
  writer.setResolution(600);
  writer.setPageLayout(pageLayoutOf(document));
  QPainter painter(&writer);
  for (int page = 0; page < document.pageCount(); ++page) {
    if (page > 0)
      writer.newPage();
    paintPage(painter, document, page);
  }
  // The painter must end before the file closes so that the PDF is complete. A failed write shows
  // only after closing.
  painter.end();
  file.close();
  if (file.error() != QFileDevice::NoError)
    throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void writeSvg(const ReportDocument& document, int page, const QString& path) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setTitle(document.title);
  generator.setResolution(300);
  // The drawing is sized at 300 dots per inch with a view box of the same size, so one SVG unit is
  // one dot.
  const double dotsPerMm = 300 / 25.4;
  generator.setSize(QSize(qRound(document.paper.width() * dotsPerMm),
                          qRound(document.paper.height() * dotsPerMm)));
  generator.setViewBox(QRect(QPoint(), generator.size()));
  QPainter painter;
  if (!painter.begin(&generator))
    throw ReportError(QStringLiteral("Cannot write %1").arg(path));
  paintPage(painter, document, page);
  painter.end();
}

} // namespace veltra::reports
