#pragma once

#include "session/session.h"
#include "widgets/record_set_model.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// An editable grid over one of the small lists (units, colours, currencies, manufacturers):
// the box and "&New" add a row named by what was typed, "&Delete" deletes the current row
// after a question, and leaving saves a pending edit. A list that can be picked from hands
// its current row to the current item when opened in pick mode.
class ListGridWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString pickMode = QStringLiteral("stock");

  struct Setup {
    QString caption;
    QString recordSet;
    QString nameField;
    QList<veltra::ui::RecordSetModel::Column> columns;
    QString deleteQuestion;
    // Writes the current row into the current item (pick mode); none for a plain list.
    std::function<void(store::DataModule&)> pick;
  };

  ListGridWindow(shell::Session& session, Setup setup, QWidget* parent = nullptr);
  // "stock": Enter or double-click picks the current row for the current item and closes.
  void setMode(const QString& mode) { mode_ = mode; }

Q_SIGNALS:
  void picked();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  store::RecordSet& list();
  void addRow();
  void pick();

  shell::Session& session_;
  Setup setup_;
  QString mode_;
  QTableView* grid_;
  QLineEdit* newName_;
};

} // namespace veltra::stock::ui
