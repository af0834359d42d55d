#pragma once

#include "session/session.h"
#include "widgets/settlement_panel.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::ui {
class RecordSetModel;
}

namespace veltra::accounts {
class PartySearchPanel;
}

namespace veltra::stock::ui {

class BoundLineEdit;
class CommandButtons;
class PurchaseEntryBar;
class PurchaseHeaderPanel;
class PurchaseTotalsPanel;

// The purchasing screen "Purchasing Entry": header panel, item-entry boxes, line grid,
// totals, item information, and the supplier and payment panels. It sees every key before
// the focused control; what a command does is a call into the purchase operations.
class PurchaseWindow : public QWidget {
  Q_OBJECT

public:
  PurchaseWindow(shell::Session& session, QWidget* parent = nullptr);
  ~PurchaseWindow() override;

  PurchaseHeaderPanel* headerPanel() const { return header_; }
  PurchaseEntryBar* entryBar() const { return entry_; }
  QTableView* lineGrid() const { return grid_; }
  PurchaseTotalsPanel* totalsPanel() const { return totals_; }
  veltra::ui::SettlementPanel* paymentPanel() const { return payment_; }
  accounts::PartySearchPanel* supplierPanel() const { return suppliers_; }
  QLineEdit* referenceBox() const { return reference_; }
  QPushButton* button(const QString& caption) const;

  // The commands, as their keys and buttons run them.
  void createInvoice();
  void openSupplierPanel();
  void returnToCashSupplier();
  void deleteOneLine();
  void deleteAllLines();
  void finishInvoice(); // "&Save": finishes the lines, then opens the payment panel
  void post();          // the payment panel's "Save"
  void editInvoice();
  void createNewItem();
  void showItemHistory();
  // Adds the current item of the shared item list as a new line of the open invoice.
  void addItemAsLine();

Q_SIGNALS:
  // "Creat New Item": a new item is asked for, to come back through addItemAsLine().
  void newItemWanted();
  // "Item &History" for the current line's item.
  void historyWanted(int item, const QString& itemName);
  // "Stores Qty": the current line's item in every store.
  void storesQuantityWanted(int item);
  // The list button: the purchase list window.
  void listWanted();
  // "Stock List": the item search, whose chosen item comes back through addItemAsLine().
  void stockListWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void buildGrid();
  QWidget* buildItemInformation();
  QWidget* buildButtons();
  void addCurrentItem();
  void supplierChosen();
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers);
  bool commitEditor();
  void saveLine();
  void findReference();
  void refreshDisplay();
  void showQuantity();
  void showLineItem();
  bool openInvoice() const;
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  PurchaseHeaderPanel* header_ = nullptr;
  PurchaseEntryBar* entry_ = nullptr;
  QTableView* grid_ = nullptr;
  veltra::ui::RecordSetModel* lineModel_ = nullptr;
  PurchaseTotalsPanel* totals_ = nullptr;
  BoundLineEdit* otherCost_ = nullptr;
  veltra::ui::SettlementPanel* payment_ = nullptr;
  accounts::PartySearchPanel* suppliers_ = nullptr;
  QLineEdit* reference_ = nullptr;
  CommandButtons* buttons_ = nullptr;
};

} // namespace veltra::stock::ui
