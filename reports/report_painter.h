#pragma once

#include "reports/report_document.h"

#include <QImage>
#include <QString>

class QPainter;

namespace veltra::reports {

// Draws one page on a painter whose device's origin is the paper's top left corner; sizes
// follow the device's resolution. The preview, the printer and every file output use it.
void paintPage(QPainter& painter, const ReportDocument& document, int page);

// A page as an image at `dotsPerInch`, white paper, for the preview.
QImage pageImage(const ReportDocument& document, int page, double dotsPerInch);

// Writes every page to a PDF file, replacing one of that name; a file that cannot be
// written throws ReportError with the file's name.
void writePdf(const ReportDocument& document, const QString& path);

// Writes one page as an SVG drawing.
void writeSvg(const ReportDocument& document, int page, const QString& path);

} // namespace veltra::reports
