#pragma once

#include "session/session.h"
#include "widgets/window_registry.h"

#include <QWidget>

#include <functional>
#include <map>

class QLineEdit;
class QPushButton;

namespace veltra::stock::ui {

class BoundLineEdit;
class CategoryChooser;
class LookUpBox;

// "Add New Item": the details of the current item (name, unit, colour, location, category,
// barcode, manufacturer, sale prices). "Save" saves it and hands it to the screen that asked
// for it, by that screen's caller mark.
class AddNewItemWindow : public QWidget {
  Q_OBJECT

public:
  AddNewItemWindow(shell::Session& session, veltra::ui::WindowRegistry& registry,
                   QWidget* parent = nullptr);

  // The screen that asked ("Pur", "Env", "Sal"; empty for the Items window).
  void setCallerMark(const QString& mark) { callerMark_ = mark; }
  // What a screen does with the saved item, the current row of the shared item record set:
  // registered by the screen that owns the mark.
  void setHandOff(const QString& mark, std::function<void()> handOff) {
    handOffs_[mark] = std::move(handOff);
  }

  // "Save": false, with a message, when the item cannot be saved yet.
  bool save();
  CategoryChooser* categoryChooser() const { return chooser_; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  BoundLineEdit* bound(const char* field);

  shell::Session& session_;
  veltra::ui::WindowRegistry& registry_;
  QString callerMark_;
  std::map<QString, std::function<void()>> handOffs_;
  std::map<QString, BoundLineEdit*> fields_;
  LookUpBox* unit_ = nullptr;
  LookUpBox* color_ = nullptr;
  QPushButton* category_ = nullptr;
  CategoryChooser* chooser_ = nullptr;
  QPushButton* save_ = nullptr;
};

} // namespace veltra::stock::ui
