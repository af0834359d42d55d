#pragma once

#include "session/session.h"
#include "widgets/settlement_panel.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolButton;

namespace veltra::ui {
class RecordSetModel;
}

namespace veltra::stock::ui {
class CommandButtons;
class PurchaseEntryBar;
} // namespace veltra::stock::ui

namespace veltra::sales::ui {

class CustomerPanel;

// The "Sales Return" window: the return's header, the item-entry boxes, the line grid, the
// customer's sales history of the line's item, and the customer and payment panels. It sees
// every key before the focused control; what a command does is a call into the sales return
// operations.
class SalesReturnWindow : public QWidget {
  Q_OBJECT

public:
  SalesReturnWindow(shell::Session& session, QWidget* parent = nullptr);
  ~SalesReturnWindow() override;

  stock::ui::PurchaseEntryBar* entryBar() const { return entry_; }
  QTableView* lineGrid() const { return grid_; }
  QTableWidget* historyList() const { return history_; }
  QLineEdit* retrieveBox() const { return retrieve_; }
  veltra::ui::SettlementPanel* paymentPanel() const { return payment_; }
  CustomerPanel* customerPanel() const { return customers_; }
  QPushButton* button(const QString& caption) const;
  QToolButton* whatsAppButton() const { return whatsApp_; }

  // The commands, as their keys and buttons run them.
  void createReturn();
  void openCustomerPanel();
  void retrieveInvoice();
  void showHistory();
  void deleteOneLine();
  void deleteAllLines();
  void finishReturn(); // "&Save": the payment panel
  void post();         // the payment panel's "Save"
  void editReturn();
  void printReturn();
  void sendReturnToWhatsApp();
  // Adds the current item of the shared item list as a new line of the open return.
  void addItemAsLine();

Q_SIGNALS:
  // "Invoice Search": the return search window.
  void searchWanted();
  // "All Sales  Invoices": the sales search, whose double-clicked lines join the open return.
  void salesSearchWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* buildHeader();
  void buildGrid();
  QWidget* buildHistory();
  QWidget* buildButtons();
  void customerChosen();
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers);
  void saveLine();
  void refreshDisplay();
  bool openReturn() const;
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  QWidget* header_ = nullptr;
  QLineEdit* retrieve_ = nullptr;
  stock::ui::PurchaseEntryBar* entry_ = nullptr;
  QTableView* grid_ = nullptr;
  veltra::ui::RecordSetModel* lineModel_ = nullptr;
  QTableWidget* history_ = nullptr;
  veltra::ui::SettlementPanel* payment_ = nullptr;
  CustomerPanel* customers_ = nullptr;
  stock::ui::CommandButtons* buttons_ = nullptr;
  QToolButton* whatsApp_ = nullptr;
};

} // namespace veltra::sales::ui
