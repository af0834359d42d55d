#pragma once

#include "session/session.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The item-entry boxes of the purchasing screen: "Barcode", "Item Code", "Item Name" with
// "Partial", and the drop list of matching items. A found item becomes the current item of
// the shared item list and is handed on by itemChosen(); the last box used is where the
// focus returns after a line.
class PurchaseEntryBar : public QWidget {
  Q_OBJECT

public:
  enum class Box { Barcode, Code, Name };

  PurchaseEntryBar(shell::Session& session, QWidget* parent = nullptr);
  QLineEdit* barcodeBox() const { return barcode_; }
  QLineEdit* codeBox() const { return code_; }
  QLineEdit* nameBox() const { return name_; }
  QCheckBox* partialBox() const { return partial_; }
  QTableView* dropList() const { return list_; }
  void focusLastBox();
  // When Enter in the barcode and code boxes finds nothing: the purchase invoice is posted,
  // unless the screen says otherwise.
  void setLocked(std::function<bool()> locked) { locked_ = std::move(locked); }
  // The boxes emptied, the drop list hidden and the item filter cleared: what the bar leaves
  // when its window closes.
  void reset();

Q_SIGNALS:
  void itemChosen();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void nameChanged(const QString& text);
  void filterItems(const QString& filter);
  void findBy(QLineEdit* box, Box kind);
  bool arrowKey(QObject* watched, int key);

  shell::Session& session_;
  QLineEdit* barcode_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* partial_ = nullptr;
  QTableView* list_ = nullptr;
  Box last_ = Box::Name;
  std::function<bool()> locked_;
};

} // namespace veltra::stock::ui
