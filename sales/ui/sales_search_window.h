#pragma once

#include "session/session.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QTableView;

namespace veltra::sales::ui {

// "Sales Search": finds sales invoices by number, customer, remarks, station or dates on the
// shared invoice headers, so that the invoice chosen here is the current invoice of the
// screen that opened the window. Enter in either grid closes it, leaving the choice.
class SalesSearchWindow : public QWidget {
  Q_OBJECT

public:
  SalesSearchWindow(shell::Session& session, QWidget* parent = nullptr);
  // Opened from the sales return: a double-clicked line joins the open return. Cleared when
  // the window closes.
  void setReturnMode(bool on) { returnMode_ = on; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  // Replaces the headers' filter with the one `filterOf` builds; a refusal is shown.
  template <typename Filter> void filterBy(Filter&& filterOf);
  void showAll();
  void addLineToReturn();

  shell::Session& session_;
  QLineEdit* number_;
  QLineEdit* customer_;
  QLineEdit* remarks_;
  QLineEdit* station_;
  QDateEdit* from_;
  QDateEdit* to_;
  QTableView* invoices_;
  QTableView* lines_;
  bool returnMode_ = false;
};

} // namespace veltra::sales::ui
