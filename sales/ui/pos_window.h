#pragma once

#include "session/session.h"

#include <QWidget>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::ui {
class RecordSetModel;
}

namespace veltra::sales::ui {

class CustomerPanel;
class PosEntryStrip;
class PosPaymentGroup;
class QuickItemTiles;
class TouchKeyboard;

// The point-of-sale screen "VeltraSoft-POS", for cash sales rung up by scanner and keyboard:
// invoice strip, entry strip, line grid, quick-item tiles, totals, the payment group, the
// customer panel and a touch keyboard. It sees every key before the focused control; what a
// key does is a call into the point-of-sale operations.
class PosWindow : public QWidget {
  Q_OBJECT

public:
  PosWindow(shell::Session& session, QWidget* parent = nullptr);
  ~PosWindow() override;

  PosEntryStrip* entryStrip() const { return entry_; }
  QTableView* lineGrid() const { return grid_; }
  PosPaymentGroup* paymentGroup() const { return payment_; }
  QuickItemTiles* quickItems() const { return tiles_; }
  CustomerPanel* customerPanel() const { return customers_; }
  TouchKeyboard* touchKeyboard() const { return keyboard_; }
  QLabel* stateLabel() const { return state_; }
  QLineEdit* invoiceBox() const { return invoiceBox_; }
  QPushButton* button(const QString& caption) const;

  // The commands, as their keys and buttons run them.
  void newSale();
  void openPayment();
  void saveAndPrint();
  void printReceipt();
  void deleteOneLine();
  void deleteAllLines();
  void editInvoice();
  void addItem(int code);

Q_SIGNALS:
  // "Search Inv": the sales search window, on the same invoice headers.
  void invoiceSearchWanted();
  // A ".word" in the barcode box, or Enter in an empty code box: the item search in mode
  // "pos" with that text.
  void itemSearchWanted(const QString& text);
  // A double-clicked line asks for its item in the Items window.
  void itemWanted(int item);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* buildInvoiceStrip();
  QWidget* buildTotalsStrip();
  QWidget* buildCommands();
  QPushButton* addButton(QWidget* bar, const QString& caption, void (PosWindow::*command)());
  void codeEntered(const QString& typed);
  void barcodeEntered(const QString& typed);
  void quantityEntered(int quantity);
  void findInvoice();
  void navigate(void (store::RecordSet::*step)());
  void openCustomers();
  // `inEditor`: the key went to a cell editor.
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers, bool inEditor);
  void saveEditedLine();
  void refreshDisplay();
  bool guarded(const std::function<void()>& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  PosEntryStrip* entry_ = nullptr;
  QTableView* grid_ = nullptr;
  veltra::ui::RecordSetModel* lineModel_ = nullptr;
  PosPaymentGroup* payment_ = nullptr;
  QuickItemTiles* tiles_ = nullptr;
  CustomerPanel* customers_ = nullptr;
  TouchKeyboard* keyboard_ = nullptr;
  QLabel* invoiceNumber_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* netAmount_ = nullptr;
  QLineEdit* invoiceBox_ = nullptr;
  QLineEdit* customerName_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
};

} // namespace veltra::sales::ui
