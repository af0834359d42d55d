#pragma once

#include "store/choice.h"
#include "store/record_set.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace veltra::accounts {

// The editors of a record's fields on a details page. They show the current row and write
// what the user changes back through the record set, so its rules run: typing puts the row
// in edit at once, and the value is written when the editor is left or commit() is called.
// Enter moves on to the next editor of the page, in the order they were made.
class FieldEditors : public QObject {
  Q_OBJECT

public:
  FieldEditors(store::RecordSet& rows, QWidget* page);

  enum class Kind { Text, Amount, ReadOnly };
  QLineEdit* lineEdit(const QString& field, Kind kind);
  // A drop-down of codes shown by name; `choices` fills it afresh (on refreshChoices()).
  QComboBox* comboBox(const QString& field, std::function<std::vector<store::Choice>()> choices);
  // A text of several lines: Enter starts a new line, Tab moves on.
  QPlainTextEdit* textArea(const QString& field);
  // Yes/no, or a real column holding 1 and 0.
  QCheckBox* checkBox(const QString& field, const QString& caption);
  // Where Enter goes from the last editor (or from any editor, when set on it).
  void setNextAfter(QWidget* editor, QWidget* next) { nextAfter_[editor] = next; }

  // Writes every typed value not yet written; false when one is refused (shown already).
  bool commit();
  void showCurrentRow();
  void refreshChoices();

Q_SIGNALS:
  void refused(const QString& message);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Editor {
    QWidget* widget;
    QString field;
    Kind kind;
  };
  bool write(const Editor& editor);
  // Runs a change of the row; a refusal is shown naming `caption` when one is given.
  bool run(const std::function<void()>& change, const QString& caption = {});
  void startEditing();
  void moveOn(QWidget* from);

  store::RecordSet& rows_;
  QWidget* page_;
  std::vector<Editor> editors_;
  std::vector<std::pair<QComboBox*, std::function<std::vector<store::Choice>()>>> choiceLists_;
  QHash<QWidget*, QWidget*> nextAfter_;
  QSet<QWidget*> typed_; // text boxes holding text not yet written
  QVariant shownKey_;
  bool showing_ = false;
};

// Puts a caption and its editor (and an optional button beside it) in a row of a page's
// grid, with the editor as the caption's buddy.
void addFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* editor,
                 QWidget* extra = nullptr);

} // namespace veltra::accounts
