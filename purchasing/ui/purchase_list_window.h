#pragma once

#include "session/session.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

class BoldTitleModel;

// The purchase list: every purchase invoice, searched by supplier name and sorted by the
// clicked column (its title bold). Enter or a double-click makes the chosen invoice the
// purchasing screen's current invoice and closes the list; in another mode it closes the
// list and hands the invoice to the window that opened it.
class PurchaseListWindow : public QWidget {
  Q_OBJECT

public:
  // The transfer window copies the chosen invoice's lines.
  static inline const QString itemTransferMode = QStringLiteral("ItemTransfer");

  PurchaseListWindow(shell::Session& session, QWidget* parent = nullptr);
  ~PurchaseListWindow() override;
  // Until the list closes, the chosen invoice goes to `chosen` instead.
  void setMode(const QString& mode, std::function<void(int invoice)> chosen) {
    mode_ = mode;
    chosen_ = std::move(chosen);
  }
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
  QString mode_;
  std::function<void(int invoice)> chosen_;
};

} // namespace veltra::stock::ui
