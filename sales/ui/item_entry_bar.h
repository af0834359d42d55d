#pragma once

#include "session/session.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace veltra::sales::ui {

// The three item-entry boxes (name search, item code, barcode) with the category chooser
// and the pop-up item list. A found item becomes the current item and is handed on by
// itemChosen(); the last box used is where the focus returns after a line.
class ItemEntryBar : public QWidget {
  Q_OBJECT

public:
  enum class Box { Barcode = 1, Code = 2, Name = 3 };

  ItemEntryBar(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* codeBox() const { return code_; }
  QLineEdit* barcodeBox() const { return barcode_; }
  QTableView* itemList() const { return list_; }
  QTableView* categoryGrid() const { return categories_; }
  void setLastBox(Box box) { last_ = box; }
  void focusLastBox();
  void clearBoxes();
  // Every box, the category choice and the filters they set on the shared item and
  // category lists cleared: what the bar leaves when its window closes.
  void reset();
  void hideList();
  void setCostColumnVisible(bool visible);

Q_SIGNALS:
  void itemChosen();
  void toLineGrid();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  store::RecordSet& items();
  void filterItems(const QString& filter);
  void nameChanged(const QString& text);
  void categoryTyped(const QString& text);
  void chooseCategory();
  void clearCategory();
  void findBy(const QString& filter, Box box, QLineEdit* from);
  bool keyInName(int key);
  bool keyInCategory(int key);

  shell::Session& session_;
  QLineEdit* name_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLineEdit* barcode_ = nullptr;
  QLineEdit* categoryBox_ = nullptr;
  QCheckBox* categoryTick_ = nullptr;
  QTableView* categories_ = nullptr;
  QTableView* list_ = nullptr;
  int categoryCode_ = 0;
  Box last_ = Box::Name;
};

} // namespace veltra::sales::ui
