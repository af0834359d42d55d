#pragma once

#include "session/session.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The inventory window's group "Search item in List for Add in Inventory": the name box with
// "Partial" and its drop list of items, and the barcode box. An item chosen in the list or
// found by its barcode becomes the current item of the shared item list and is handed on by
// itemChosen(); the box it came from is then emptied for the next item.
class CountItemSearch : public QGroupBox {
  Q_OBJECT

public:
  CountItemSearch(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* barcodeBox() const { return barcode_; }
  QCheckBox* partialBox() const { return partial_; }
  QTableView* dropList() const { return list_; }
  // The boxes emptied, the drop list hidden and the item filter cleared: what the group leaves
  // when its window closes.
  void reset();

Q_SIGNALS:
  void itemChosen();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void chooseListedItem();
  void nameChanged(const QString& text);
  void filterItems(const QString& filter);
  void findBarcode();

  shell::Session& session_;
  QLineEdit* name_ = nullptr;
  QCheckBox* partial_ = nullptr;
  QLineEdit* barcode_ = nullptr;
  QTableView* list_ = nullptr;
};

} // namespace veltra::stock::ui
