#pragma once

#include "accounts/party_picker.h"
#include "session/session.h"
#include "widgets/field_editors.h"
#include "widgets/record_grid.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace veltra::accounts {

// What the customer, supplier and salesman windows share: a list page with a search box
// over the party's shared record set, a details page of field editors, the buttons that
// keep the rows, and the hidden picker mode.
class PartyWindowBase : public QWidget {
  Q_OBJECT

public:
  struct Setup {
    QString caption;     // the window's title
    QString table;       // the shared record set
    QString searchField; // the field the search box looks in
    QList<ui::RecordSetModel::Column> listColumns;
    bool titleSorting = false;
    QString detailsCaption; // the details page's tab
    QString deleteCaption;  // the delete button's caption
  };

  PartyWindowBase(shell::Session& session, const Setup& setup, QWidget* parent);

  PartyPicker& picker() { return picker_; }
  store::RecordSet& rows() { return rows_; }

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The details page's editors, built by the window into detailsPage().
  FieldEditors* editors() { return editors_; }
  QWidget* detailsPage() { return details_; }
  QTabWidget* pages() { return pages_; }
  QPushButton* saveButton() { return save_; }
  shell::Session& session() { return session_; }
  // The editor that takes the focus after "&New".
  void setFirstEditor(QWidget* editor) { firstEditor_ = editor; }

  // Hooks of each window: the delete rule (true: the row was dealt with), what happens
  // on showing, and saving anything more than the party row on leaving.
  virtual void deleteCurrent() = 0;
  virtual void prepareToShow() {}
  virtual bool saveMore() { return true; }

  // Runs a command, showing a refusal or database error; false when it failed.
  bool run(const std::function<void()>& command);
  // Saves the party row when it is being edited; false when refused.
  bool savePending();
  // Asks whether the row's changes not saved yet are saved or dropped as the window closes;
  // false when the user stays, or the save was refused.
  bool settleUnsavedChanges();

private:
  QWidget* makeListPage(const Setup& setup);
  void search(const QString& typed);
  void choose();
  void newRow();
  void save();
  void updateButtons();

  shell::Session& session_;
  store::RecordSet& rows_;
  QString searchField_;
  PartyPicker picker_;
  QTabWidget* pages_;
  QWidget* details_;
  FieldEditors* editors_;
  QLineEdit* search_ = nullptr;
  RecordGrid* grid_ = nullptr;
  QPushButton* save_;
  QWidget* firstEditor_ = nullptr;
};

} // namespace veltra::accounts
