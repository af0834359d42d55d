#pragma once

#include "reports/report_layout.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace veltra::reports {

// A filled report: pages of placed boxes with their final texts. The preview, the printer
// and every file output draw these same pages.
struct PageItem {
  ReportElement::Kind kind = ReportElement::Kind::Text;
  QRectF box; // millimetres from the page's top left corner
  QString text;
  QByteArray picture;
  TextStyle style;
  BandKind band = BandKind::Detail;
};

struct ReportPage {
  std::vector<PageItem> items;
  // The page's texts, top to bottom and left to right, one line per band row.
  QStringList lines() const;
};

struct ReportDocument {
  QString title;
  QSizeF paper; // millimetres; a roll's length is that of its contents
  std::vector<ReportPage> pages;
  int pageCount() const { return int(pages.size()); }
};

} // namespace veltra::reports
