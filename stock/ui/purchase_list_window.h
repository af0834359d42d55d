#pragma once

#include "shell/session.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

class BoldTitleModel;

// The purchase list: every purchase invoice, searched by supplier name and sorted by the
// clicked column (its title bold). Enter or a double-click makes the chosen invoice the
// purchasing screen's current invoice and closes the list.
class PurchaseListWindow : public QWidget {
  Q_OBJECT

public:
  PurchaseListWindow(shell::Session& session, QWidget* parent = nullptr);
  ~PurchaseListWindow() override;
  QLineEdit* searchBox() const { return search_; }
  QTableView* grid() const { return grid_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void search(const QString& text);
  void sortBy(int column);
  void choose();

  shell::Session& session_;
  std::unique_ptr<store::RecordSet> invoices_;
  QLineEdit* search_ = nullptr;
  QTableView* grid_ = nullptr;
  BoldTitleModel* titles_ = nullptr;
};

} // namespace veltra::stock::ui
