#pragma once

#include "session/session.h"

#include <QWidget>

#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace veltra::stock::ui {

// "Item Flow": the movement history of the item whose code is typed, rebuilt by "Apply" and
// printed for the period by "Print". A borderless window with rounded corners.
class ItemFlowWindow : public QWidget {
  Q_OBJECT

public:
  explicit ItemFlowWindow(shell::Session& session, QWidget* parent = nullptr);

  // The menu command: both dates today.
  void setToday();
  // The item search's hand-off: the chosen item's code in "Item Code".
  void setItemCode(int code);
  void apply();
  void print();

  QLineEdit* codeBox() const { return code_; }
  QLabel* nameView() const { return name_; }
  QDateEdit* fromBox() const { return from_; }
  QDateEdit* toBox() const { return to_; }

Q_SIGNALS:
  // ":::": the item search, in its item-flow mode.
  void itemSearchWanted();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void showName();
  // The typed code; nothing (with a message for a text that is not a code) otherwise.
  std::optional<int> typedCode();

  shell::Session& session_;
  QLineEdit* code_ = nullptr;
  QLabel* name_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
};

} // namespace veltra::stock::ui
