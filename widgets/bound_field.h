#pragma once

#include "store/record_set.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace veltra::stock::ui {

// A line edit on one field of a record set's current row. It shows the row's value; a typed
// value is assigned when the user leaves the box (or presses Enter), putting the row in edit.
// A number box takes only what a number is made of, a text box stops at the column's width;
// a value the field still cannot take (a lone sign, a fraction for a whole number) is
// refused with a message naming the box's caption, and the box shows the row's value again.
class BoundLineEdit : public QLineEdit {
  Q_OBJECT

public:
  BoundLineEdit(store::RecordSet& recordSet, QString field, QWidget* parent = nullptr);
  const QString& field() const { return field_; }
  // Assigns what the box holds, if the user changed it; false when the value was refused.
  bool commit();
  // Assigns what the box holds and saves the row if it is being edited, as Enter in a
  // document's payment boxes does; false when the value or the save was refused (shown).
  bool commitAndSave();
  // Whether the text is a whole value of the field, not one on its way ("-", "12,3").
  bool holdsCompleteValue() const;

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void showValue();
  QString caption() const;

  store::RecordSet& recordSet_;
  QString field_;
  QString shown_;
  bool assigning_ = false;
};

// Enter in a typed box of a payment panel: assigns what the box holds, then saves each of
// `rows` being edited, in order. False, with the refusal or the database error shown, when
// the user is to mend the value here.
bool commitAndSave(BoundLineEdit* box, std::initializer_list<store::RecordSet*> rows);

// A box on the field added as a row of a form, under its caption; `watcher`, when given,
// filters the box's events (Enter moving on, saving).
BoundLineEdit* addBoundRow(QFormLayout* form, store::RecordSet& recordSet, const QString& caption,
                           const char* field, bool readOnly, QObject* watcher = nullptr);

// A drop-down of the rows of a look-up list (units, colours): shows the current row's
// `shownField` and hands the chosen entry to `choose`.
class LookUpBox : public QComboBox {
  Q_OBJECT

public:
  using Entry = std::pair<QVariant, QString>; // key and name
  LookUpBox(store::RecordSet& recordSet, QString shownField,
            std::function<std::vector<Entry>()> entries, std::function<void(const Entry&)> choose,
            QWidget* parent = nullptr);
  // Reads the list again (another window may have added to it).
  void reload();

private:
  void showValue();

  store::RecordSet& recordSet_;
  QString shownField_;
  std::function<std::vector<Entry>()> entries_;
  std::function<void(const Entry&)> choose_;
  std::vector<Entry> current_;
  bool showing_ = false;
};

// The text a box shows for a value of the field: dates as dd/MM/yyyy, numbers without
// trailing zeros.
QString shownText(const store::Field& field, const QVariant& value);

} // namespace veltra::stock::ui
