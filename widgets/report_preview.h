#pragma once

#include "reports/report_data.h"
#include "reports/report_document.h"
#include "reports/report_layout.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace veltra::reports::ui {

// The preview of a filled report: page navigation, zoom, print with the printer set-up
// dialog, and save as PDF, spreadsheet (the report's columns, values and totals as printed,
// typed) or SVG drawing.
// Keys: PgUp/PgDown, Home/End, Ctrl+P print, Ctrl+S save, + and - zoom, Esc close.
class ReportPreview : public QWidget {
  Q_OBJECT

public:
  // Fills the layout from the data; zoomed as the layout says.
  ReportPreview(const ReportLayout& report, const ReportData& contents, QWidget* parent = nullptr);

  const ReportDocument& document() const { return document_; }
  int currentPage() const { return page_; } // from 0
  int pageCount() const { return document_.pageCount(); }
  double zoom() const { return zoom_; }
  QLabel* pageView() const { return pageView_; }

  void firstPage();
  void priorPage();
  void nextPage();
  void lastPage();
  void zoomToPage();
  void zoomToWidth();
  void zoomIn();
  void zoomOut();
  // Asks for a printer, then prints.
  void print();
  // Asks for a file name and format, then writes it.
  void save();
  // Writes the file in the format its suffix names: .pdf, .xlsx or .svg (the shown page).
  void saveAs(const QString& path);
  void closeWindow() { close(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showPage(int page);
  void render();
  QWidget* buildButtons();
  // Runs a command, showing a failure instead of letting it escape.
  template <typename F> void guarded(F&& command);

  ReportLayout layout_;
  ReportData data_; // a spreadsheet is laid out from them when one is saved
  ReportDocument document_;
  PreviewZoom fit_;
  bool fitting_ = true; // the zoom follows the window's size until the user zooms
  int page_ = 0;
  double zoom_ = 1;
  QScrollArea* scroll_ = nullptr;
  QLabel* pageView_ = nullptr;
  QLabel* pageMark_ = nullptr;
};

// Preview(layout): fills the layout and shows it, maximised or normal as the layout says.
// The window deletes itself when closed.
ReportPreview* showPreview(const ReportLayout& layout, const ReportData& data,
                           QWidget* parent = nullptr);

} // namespace veltra::reports::ui
