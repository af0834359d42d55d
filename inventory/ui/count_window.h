#pragma once

#include "session/session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::stock::ui {

class CommandButtons;
class CountItemSearch;

// The inventory count window "Enventory" (title "Inventory"): the count's number and date
// with a navigator, the item search group, the search in the count's own lines, the lines
// grid, the quantities and the commands. It sees every key before the focused control; what
// a command does is a call into the count operations.
class CountWindow : public QWidget {
  Q_OBJECT

public:
  CountWindow(shell::Session& session, QWidget* parent = nullptr);
  ~CountWindow() override;

  QLineEdit* countNumberBox() const { return number_; }
  CountItemSearch* itemSearch() const { return search_; }
  QLineEdit* lineBarcodeBox() const { return lineBarcode_; }
  QLineEdit* lineCodeBox() const { return lineCode_; }
  QTableView* lineGrid() const { return grid_; }
  QLabel* stockQuantity() const { return stockQuantity_; }
  QLabel* countedQuantity() const { return counted_; }
  QPushButton* button(const QString& caption) const;

  // The commands, as their keys and buttons run them.
  void newCount();
  void deleteOneLine();
  void deleteAllLines();
  void createNewItem();
  void createItems(); // ":::"
  void saveToStock();
  void print();
  // Adds the current item of the shared item list as a new line of the open count.
  void addItemAsLine();

Q_SIGNALS:
  // "&Creat New Item": a new item is asked for, to come back through addItemAsLine().
  void newItemWanted();
  // "All Iventory Search".
  void allCountsWanted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* buildHeader();
  QWidget* buildLineSearch();
  void buildGrid();
  QWidget* buildButtons();
  bool lineGridKey(int key, Qt::KeyboardModifiers modifiers);
  void saveLine();
  void findCount();
  void findLine(bool byBarcode);
  void showStockQuantity();
  void refreshDisplay();
  void showCountedQuantity();
  bool openCount() const;
  std::function<bool(const QString&)> confirmer();
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  store::RecordSet& headers_;
  store::RecordSet& lines_;
  QLineEdit* number_ = nullptr;
  QLabel* date_ = nullptr;
  CountItemSearch* search_ = nullptr;
  QLineEdit* lineBarcode_ = nullptr;
  QLineEdit* lineCode_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* stockQuantity_ = nullptr;
  QLabel* counted_ = nullptr;
  CommandButtons* buttons_ = nullptr;
};

} // namespace veltra::stock::ui
