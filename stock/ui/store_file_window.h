#pragma once

#include "session/session.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// "Store File": the stores and the rows of the current one, searched by item name. A
// double-click on a store closes it: opened as a picker, the store is then chosen.
class StoreFileWindow : public QWidget {
  Q_OBJECT

public:
  StoreFileWindow(shell::Session& session, QWidget* parent = nullptr);
  QTableView* storesGrid() const { return stores_; }
  QTableView* rowsGrid() const { return rows_; }

  // Opens as a picker: a double-clicked store, then the current row of the shared store
  // list, is handed to `chosen`. Until the window closes.
  void pickFor(std::function<void()> chosen) { chosen_ = std::move(chosen); }

Q_SIGNALS:
  // "Print" with the columns chosen.
  void printWanted(bool quantity, bool price, bool amount);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void followStore();
  void addNamedStore();

  shell::Session& session_;
  QTableView* stores_;
  QTableView* rows_;
  QLineEdit* search_;
  QLineEdit* newStore_;
  QCheckBox* showQuantity_;
  QCheckBox* showPrice_;
  QCheckBox* showAmount_;
  int shownStore_ = -1;
  std::function<void()> chosen_;
};

} // namespace veltra::stock::ui
