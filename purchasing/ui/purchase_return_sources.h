#pragma once

#include "session/session.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The purchase invoices a return takes its lines from: a search box on the supplier's name, a
// box that finds an invoice by its number, the invoices ("P Id", "Date", "Name") and the
// lines of the chosen one. They are lists of their own, so browsing them moves nothing in the
// purchasing screen. A double-click (or Enter) on a line hands it on by lineChosen().
class PurchaseReturnSources : public QWidget {
  Q_OBJECT

public:
  PurchaseReturnSources(shell::Session& session, QWidget* parent = nullptr);
  ~PurchaseReturnSources() override;
  QLineEdit* searchBox() const { return search_; }
  QLineEdit* numberBox() const { return number_; }
  QTableView* invoiceGrid() const { return invoiceGrid_; }
  QTableView* lineGrid() const { return lineGrid_; }
  // The current line of the chosen invoice.
  const store::RecordSet& line() const { return *lines_; }
  // Reads the invoices again (the purchasing screen may have added some).
  void reload();

Q_SIGNALS:
  void lineChosen();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void search(const QString& text);
  void findNumber();

  std::unique_ptr<store::RecordSet> invoices_;
  std::unique_ptr<store::RecordSet> lines_;
  QLineEdit* search_ = nullptr;
  QLineEdit* number_ = nullptr;
  QTableView* invoiceGrid_ = nullptr;
  QTableView* lineGrid_ = nullptr;
};

} // namespace veltra::stock::ui
