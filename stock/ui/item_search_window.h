#pragma once

#include "session/session.h"
#include "stock/item_picker.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veltra::stock::ui {

class ItemNameList;

// "Item Search ": the general item picker. Every item with its prices and quantity, filtered
// by code, barcode, name (within a category), category or quantity; the current item's
// picture and details beside the list. "Select" (Enter or a double-click in the list) makes
// the chosen item the current row of the shared item list and hands it to the screen that
// opened the window, by the mode that screen set.
class ItemSearchWindow : public QWidget {
  Q_OBJECT

public:
  explicit ItemSearchWindow(shell::Session& session, QWidget* parent = nullptr);
  ~ItemSearchWindow() override;

  ItemPicker& picker() { return picker_; }
  store::RecordSet& list() { return *list_; }
  // The text the name box starts with when the window is next shown (the point of sale's
  // full-stop search), filtering the list by it.
  void setSearchText(const QString& text) { searchText_ = text; }

  void select();
  // The `Lineno` of the shared item list's current row before the last "Select".
  const QVariant& rememberedItem() const { return remembered_; }
  // "Upload JPG" with the file chosen; "Remove Picture" after its question.
  void uploadPicture(const QString& path);
  void removePicture();
  // Shows or hides the cost column by the "Show Purchase Price" right.
  void applyRights();

  QTableView* grid() const { return grid_; }
  QLineEdit* codeBox() const { return code_; }
  QLineEdit* barcodeBox() const { return barcode_; }
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* quantityBox() const { return quantity_; }
  QCheckBox* categoryTick() const { return categoryTick_; }
  QComboBox* categoryChoice() const { return categories_; }
  QComboBox* nameChoice() const { return names_; }
  QLabel* pictureView() const { return picture_; }
  QPushButton* button(const QString& caption) const;

Q_SIGNALS:
  // "Purchase/Sales History" for the current item.
  void historyWanted(int item, const QString& itemName);
  // "Stores Qty": the current item in every store.
  void storesQuantityWanted(int item);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* makeFilters();
  QWidget* makeItemPanel();
  QWidget* makeCommands();
  void filterBy(const QString& filter);
  void nameTyped();
  void locateCode();
  void chooseName(int index);
  void fillChoices();
  void showCurrentItem();
  void exportList();
  // "Print": the stock list of every item, straight to the printer; the item list's filter
  // cleared.
  void printStockList();
  // Runs a command, showing a refusal or a database error instead of letting it escape.
  template <typename F> void guarded(F&& command);

  shell::Session& session_;
  std::unique_ptr<store::RecordSet> list_;
  ItemPicker picker_;
  QString searchText_;
  bool selecting_ = false;
  QVariant remembered_;
  QTableView* grid_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLineEdit* barcode_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* quantity_ = nullptr;
  QCheckBox* categoryTick_ = nullptr;
  QComboBox* categories_ = nullptr;
  QComboBox* names_ = nullptr;
  ItemNameList* nameList_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* itemQuantity_ = nullptr;
  QLabel* wholesalePrice_ = nullptr;
  QLabel* salePrice_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
};

} // namespace veltra::stock::ui
