#pragma once

#include "session/session.h"
#include "stock/item_adjusting.h"
#include "widgets/window_registry.h"

#include <QWidget>

class QPushButton;

namespace veltra::stock::ui {

class BoundLineEdit;
class LookUpBox;

// The "Items" tab of "Stock": the current item of the shared item record set in fields, a
// record navigator and the item commands.
class ItemFieldsTab : public QWidget {
  Q_OBJECT

public:
  ItemFieldsTab(shell::Session& session, veltra::ui::WindowRegistry& registry,
                const ItemAdjusting* adjusting, QWidget* parent = nullptr);

  // Reads the look-up lists again and applies the user's "Protect  Qty Edit" and "Show
  // Purchase Price" rights.
  void refresh();
  void focusItemName();

private:
  BoundLineEdit* field(const QString& name);
  QPushButton* button(const QString& caption, const char* objectName);
  QWidget* makeFields();
  QWidget* makePrices();
  QWidget* makeCommands();
  void save();
  // The typed "Qantity" and "O- Balance" become adjustments, the rest of the item is saved.
  void saveAdjustingStock();
  // Opens another window over this modal one.
  void open(const QString& caption);
  // Runs a command, showing a refusal or database error instead of letting it escape.
  void run(const std::function<void()>& command);

  shell::Session& session_;
  veltra::ui::WindowRegistry& registry_;
  const ItemAdjusting* adjusting_ = nullptr;
  std::map<QString, BoundLineEdit*> fields_;
  LookUpBox* units_ = nullptr;
  LookUpBox* color_ = nullptr;
  QPushButton* save_ = nullptr;
  QWidget* costCaption_ = nullptr;
};

} // namespace veltra::stock::ui
