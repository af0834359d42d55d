#pragma once

#include "session/session.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QTableView;

namespace veltra::sales::ui {

// The return search window: filters the shared return list by a date range or a customer
// name, or finds one return by its number. The return it leaves current is the one the
// "Sales Return" window shows.
class SalesReturnSearchWindow : public QWidget {
  Q_OBJECT

public:
  SalesReturnSearchWindow(shell::Session& session, QWidget* parent = nullptr);
  QDateEdit* fromBox() const { return from_; }
  QDateEdit* toBox() const { return to_; }
  QLineEdit* customerBox() const { return customer_; }
  QLineEdit* numberBox() const { return number_; }
  QTableView* grid() const { return grid_; }

  void filterByDates(); // ":::"
  void showAll();       // "All"
  void findNumber();    // Enter in the number box

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void setFilter(const QString& filter);

  shell::Session& session_;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QLineEdit* customer_ = nullptr;
  QLineEdit* number_ = nullptr;
  QTableView* grid_ = nullptr;
};

} // namespace veltra::sales::ui
