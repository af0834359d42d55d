#pragma once

#include "session/session.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace veltra::sales::ui {

// The entry strip of the point-of-sale screen: "Item Code", "Barcode", "Item Name" with
// "Partial" and its result list, and "F12: Qty". It reads what the cashier types and hands it
// on; the window adds the items. The last of the code and barcode boxes entered is where the
// focus returns after a line.
class PosEntryStrip : public QWidget {
  Q_OBJECT

public:
  PosEntryStrip(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* codeBox() const { return code_; }
  QLineEdit* barcodeBox() const { return barcode_; }
  QLineEdit* nameBox() const { return name_; }
  QCheckBox* partialTick() const { return partial_; }
  QLineEdit* quantityBox() const { return quantity_; }
  QTableView* itemList() const { return list_; }

  void focusBarcode();
  void focusLastBox();
  void clearCodes();
  // The name box and list emptied and the item filter they set cleared.
  void reset();

Q_SIGNALS:
  // Enter in the code box, with its text (empty: the item search is wanted instead).
  void codeEntered(const QString& typed);
  void barcodeEntered(const QString& typed);
  // Enter or a double-click in the result list: its current item.
  void listItemChosen(int code);
  // Enter in "F12: Qty" with a whole number.
  void quantityEntered(int quantity);
  void toLineGrid();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void filterByName();
  void chooseFromList();
  void enterQuantity();

  shell::Session& session_;
  QLineEdit* code_ = nullptr;
  QLineEdit* barcode_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* partial_ = nullptr;
  QLineEdit* quantity_ = nullptr;
  QTableView* list_ = nullptr;
  QLineEdit* last_ = nullptr;
};

} // namespace veltra::sales::ui
