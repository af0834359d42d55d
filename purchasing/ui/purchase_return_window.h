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

namespace veltra::stock::ui {

class CommandButtons;
class PurchaseReturnSources;

// The "Purchase Return" window: the return's header with its supplier, the purchase invoices
// its lines may come from, the item box with its drop list, the return's lines and the
// "Closing Invoice" panel. It sees every key before the focused control; what a command does
// is a call into the purchase return operations.
class PurchaseReturnWindow : public QWidget {
  Q_OBJECT

public:
  PurchaseReturnWindow(shell::Session& session, QWidget* parent = nullptr);
  ~PurchaseReturnWindow() override;

  PurchaseReturnSources* sources() const { return sources_; }
  veltra::ui::SettlementPanel* closingPanel() const { return closing_; }
  QLineEdit* itemBox() const { return itemBox_; }
  QTableView* dropList() const { return dropList_; }
  QTableView* lineGrid() const { return grid_; }
  QPushButton* button(const QString& caption) const;
  QPushButton* supplierButton() const { return supplier_; }

  // The commands, as their keys and buttons run them.
  void createReturn();
  void saveReturn();  // "Save": opens the closing panel
  void closeReturn(); // the closing panel's "Save"
  void editReturn();
  void deleteLine();
  void printReturn();
  void returnToCashSupplier();
  // The supplier picked in the supplier window ("pur_return"), its current row.
  void supplierChosen(const store::RecordSet& suppliers);

Q_SIGNALS:
  // "Supplier Name": the supplier window is wanted as a picker.
  void supplierWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* buildHeader();
  void buildGrid();
  void buildItemBox();
  QWidget* buildButtons();
  void itemTyped(const QString& text);
  void addChosenItem();
  void addInvoiceLine();
  bool itemKey(QObject* watched, int key);
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers);
  void saveLine();
  void refreshDisplay();
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  PurchaseReturnSources* sources_ = nullptr;
  QPushButton* supplier_ = nullptr;
  QPushButton* cash_ = nullptr;
  QLineEdit* itemBox_ = nullptr;
  QTableView* dropList_ = nullptr;
  QTableView* grid_ = nullptr;
  veltra::ui::RecordSetModel* lineModel_ = nullptr;
  CommandButtons* buttons_ = nullptr;
  veltra::ui::SettlementPanel* closing_ = nullptr;
};

} // namespace veltra::stock::ui
