#pragma once

#include "session/session.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::ui {
class RecordSetModel;
}

namespace veltra::sales::ui {

class CustomerPanel;
class HeaderGroup;
class StockStrip;
class TotalsPanel;
class ItemEntryBar;
class PaymentPanel;

// The sales invoice screen "VeltraSoft": header, totals, entry boxes, line grid, stock
// strip, customer and payment panels. It sees every key before the focused control; what
// a key does is a call into the sales operations.
class SalesWindow : public QWidget {
  Q_OBJECT

public:
  SalesWindow(shell::Session& session, QWidget* parent = nullptr);
  ~SalesWindow() override;

  ItemEntryBar* entryBar() const { return entry_; }
  QTableView* lineGrid() const { return grid_; }
  PaymentPanel* paymentPanel() const { return payment_; }
  CustomerPanel* customerPanel() const { return customers_; }
  QPushButton* button(const QString& caption) const;

  // The commands, as their keys and buttons run them.
  void newInvoice();
  void openPayment();
  // Posts the invoice the payment panel is open for; nothing when it is not open on it.
  void post();
  void editInvoice();
  void updateTotals();
  void deleteOneLine();
  void deleteAllLines();
  void exit();
  // "Creat New Item": asks for a new item, which comes back as a line (addItemAsLine).
  void createNewItem();
  // Adds the current item of the shared item list as a new line of the open invoice.
  void addItemAsLine();
  // "F10 Print": previewed when "Preview" is ticked, else printed on the default printer.
  void printInvoice();
  // The PDF icon: "Sales Invoice # N.pdf" in the documents folder.
  void saveInvoicePdf();
  // "Export": the invoice's lines in a spreadsheet.
  void exportLines();
  // "F4: History" (F4 in the line grid): the current line's item bought and sold to this
  // customer, for users who may see purchase prices.
  void showHistory();
  void showStoresQuantity();
  // "Invoice Type": the layout invoices print on, in "InvoiceType".
  void chooseInvoiceType();
  // "Stock List": the item search, whose chosen item comes back through addItemAsLine().
  void showStockList();
  QCheckBox* previewTick() const { return preview_; }

Q_SIGNALS:
  // A double-clicked line asks for its item in the Items window.
  void itemWanted(int item);
  void newItemWanted();
  // The history window, on the item's purchases and on the sales `salesFilter` selects.
  void historyWanted(int item, const QString& itemName, const QString& salesFilter);
  // "Stores Qty": the current line's item in every store.
  void storesQuantityWanted(int item);
  // "Invoics Search": the sales search window, on the same invoice headers.
  void invoiceSearchWanted();
  void stockListWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* buildButtons();
  QPushButton* addButton(QWidget* bar, const QString& caption, void (SalesWindow::*command)());
  void addCurrentItem();
  void customerChosen();
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers);
  void finishLine();
  void commitEditor();
  void findInvoice();
  void navigate(void (store::RecordSet::*step)());
  void refreshDisplay();
  void showCostPrices();
  // Whether the current invoice is the one the payment panel was opened for.
  bool onPaymentInvoice() const;
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  ItemEntryBar* entry_ = nullptr;
  QTableView* grid_ = nullptr;
  veltra::ui::RecordSetModel* lineModel_ = nullptr;
  PaymentPanel* payment_ = nullptr;
  int paymentInvoice_ = 0;
  CustomerPanel* customers_ = nullptr;
  HeaderGroup* header_ = nullptr;
  QWidget* headerGroup_ = nullptr;
  StockStrip* stockStrip_ = nullptr;
  TotalsPanel* totals_ = nullptr;
  QLineEdit* customerName_ = nullptr;
  QLineEdit* invoiceBox_ = nullptr;
  QCheckBox* preview_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
};

} // namespace veltra::sales::ui
