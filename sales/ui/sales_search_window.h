#pragma once

#include "shell/session.h"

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

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Replaces the headers' filter with the one `filterOf` builds; a refusal is shown.
  template <typename Filter> void filterBy(Filter&& filterOf);
  void showAll();

  shell::Session& session_;
  QLineEdit* number_;
  QLineEdit* customer_;
  QLineEdit* remarks_;
  QLineEdit* station_;
  QDateEdit* from_;
  QDateEdit* to_;
  QTableView* invoices_;
  QTableView* lines_;
};

} // namespace veltra::sales::ui
