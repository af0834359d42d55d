#pragma once

#include "inventory/transfer_booking.h"
#include "session/session.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::stock::ui {

class CommandButtons;

// "Transfer Stock": a transfer's lines, added from the item list (goods leaving the main
// stock) or from the "From" store's rows, and the commands that save, copy and print it.
class TransferWindow : public QWidget {
  Q_OBJECT

public:
  TransferWindow(shell::Session& session, QWidget* parent = nullptr);
  ~TransferWindow() override;

  TransferRoute route() const;
  // Makes the current row of the shared store list the "From" store.
  void chooseFromStore();
  // Copies the purchase's lines into the open transfer ("From Purcase").
  void copyPurchase(int purchase);
  QPushButton* button(const QString& caption) const;

Q_SIGNALS:
  // The "From" caption was clicked: the store list is wanted as a picker.
  void fromStoreWanted();
  void purchaseListWanted();
  void printWanted(int transfer);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* makeRoute();
  void makeButtons();
  void loadStores();
  void showKind();
  void searchItems();
  void addLine();
  void finishLine();
  void refreshState();
  static int storeOf(const QComboBox* box);

  shell::Session& session_;
  QButtonGroup* kinds_;
  QPushButton* fromCaption_;
  QComboBox* from_;
  QLabel* toCaption_;
  QComboBox* to_;
  QLabel* number_;
  QLabel* date_;
  QLineEdit* nameSearch_;
  QLineEdit* codeSearch_;
  QTableView* items_;
  QTableView* storeRows_;
  QTableView* lines_;
  CommandButtons* buttons_;
};

} // namespace veltra::stock::ui
