/*
 * Binds line edits and drop-downs to the current row of a record set. BoundLineEdit redraws from
 * the row on currentChanged and stateChanged, and writes the typed text back through commit() when
 * focus leaves or Enter is pressed; the assigning_ flag keeps its own writes from triggering a
 * redraw. The free commitAndSave() adds saving of the rows that are in edit. LookUpBox fills
 * itself from an entries callback and selects the item whose text matches the row's shown field,
 * while the showing_ flag keeps those programmatic selections from reaching choose.
 */
#include "widgets/bound_field.h"

#include "store/money_columns.h"
#include "widgets/field_box.h"
#include "widgets/messages.h"
#include "widgets/shown_moment.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace veltra::stock::ui {

// A null value shows empty whatever the type. A real that is not money uses at most 15 significant
// digits in 'g' form, so 2.50 shows as "2.5" and 1e20 as "1e+20".
QString shownText(const store::Field& field, const QVariant& value) {
  if (value.isNull())
    return {};
  switch (field.type) {
  case store::ColumnType::Date:
  case store::ColumnType::DateTime:
    return veltra::ui::shownMoment(value, field.type);
  case store::ColumnType::Real:
    return store::holdsMoney(field) ? store::moneyText(value.toDouble())
                                    : QString::number(value.toDouble(), 'g', 15);
  default:
    return value.toString();
  }
}

BoundLineEdit::BoundLineEdit(store::RecordSet& recordSet, QString field, QWidget* parent)
    : QLineEdit(parent), recordSet_(recordSet), field_(std::move(field)) {
  setObjectName(field_);
  // An unknown field gets no validator and no length limit, and showValue then leaves the box
  // empty.
  if (const store::Field* found = recordSet_.findField(field_))
    veltra::ui::fitBoxToField(this, *found);
  connect(&recordSet_, &store::RecordSet::currentChanged, this, &BoundLineEdit::showValue);
  connect(&recordSet_, &store::RecordSet::stateChanged, this, &BoundLineEdit::showValue);
  // The box holds the row's value from the start, so a later commit compares against it.
  showValue();
}

void BoundLineEdit::showValue() {
  if (assigning_)
    return; // the row is taking the typed value: the box shows it already
  const store::Field* found = recordSet_.findField(field_);
  // A closed record set or an unknown field gives a null value, and so an empty box.
  const QVariant value = found && recordSet_.isOpen() ? recordSet_.value(field_) : QVariant();
  shown_ = found ? shownText(*found, value) : QString();
  // While the user types a number, the box keeps the text as typed ("12.", "1,234") as long
  // as it stands for the value the row holds: re-showing it would drop the point.
  if (hasFocus() && found && veltra::ui::isNumberField(*found) && !value.isNull()) {
    const std::optional<double> typed = veltra::ui::typedNumber(text());
    // The kept text must equal the stored value exactly. "12." over a row holding 12 stays as
    // typed; over a row now holding 13, it is replaced.
    if (typed && *typed == value.toDouble()) {
      shown_ = text();
      return;
    }
  }
  // Writing only on a difference leaves the cursor and selection alone when nothing changed.
  if (text() != shown_)
    setText(shown_);
}

bool BoundLineEdit::holdsCompleteValue() const { return text().isEmpty() || hasAcceptableInput(); }

bool BoundLineEdit::commitAndSave() {
  return veltra::stock::ui::commitAndSave(this, {&recordSet_});
}

bool BoundLineEdit::commit() {
  // An unchanged text, or a closed or empty record set, counts as success with nothing written. So
  // leaving an untouched box never puts the row in edit.
  if (isReadOnly() || text() == shown_ || !recordSet_.isOpen() || recordSet_.isEmpty())
    return true;
  const QString typed = text();
  const store::Field* found = recordSet_.findField(field_);
  // A number box can hold an Intermediate text such as "-". It is replaced by the row's value,
  // while typed keeps the text the message quotes.
  if (!holdsCompleteValue()) {
    showValue();
    veltra::ui::showMessage(
        window(), veltra::ui::notANumberFor(typed, caption(),
                                            found && found->type != store::ColumnType::Real));
    return false;
  }
  // Remembered so that a refusal cancels only an edit this call started, not one that was already
  // open.
  const bool wasEditing = recordSet_.isEditing();
  try {
    // With assigning_ set, the signals that edit() and setValue() raise skip showValue. Otherwise
    // the redraw would put the old value back over the typed text before it is assigned.
    const QScopedValueRollback assigning(assigning_, true);
    recordSet_.edit();
    // The dereference rests on holdsCompleteValue having passed: a number text that is not blank
    // is then a complete number. A blank number box assigns its text as it stands.
    if (found && veltra::ui::isNumberField(*found) && !typed.trimmed().isEmpty())
      recordSet_.setValue(field_, *veltra::ui::typedNumber(typed));
    else
      recordSet_.setValue(field_, typed);
  } catch (const store::Error& error) {
    // A refused value leaves the row as it was, unchanged and not in edit.
    if (!wasEditing)
      recordSet_.cancel();
    showValue();
    veltra::ui::showMessage(window(), veltra::ui::refusalNaming(error, caption()));
    return false;
  }
  // With assigning_ restored, the box is brought in line with the row. A focused number box keeps
  // its text while it equals the stored value.
  showValue();
  return true;
}

QString BoundLineEdit::caption() const {
  // Without a visible caption, the field name is used.
  const QString shown = veltra::ui::captionOf(this);
  return shown.isEmpty() ? field_ : shown;
}

void BoundLineEdit::focusOutEvent(QFocusEvent* event) {
  // After a refused commit the box already shows the row's value again, and focus still moves on.
  commit();
  QLineEdit::focusOutEvent(event);
  showValue(); // a number kept as typed ("12.") is shown in the field's form again
}

void BoundLineEdit::keyPressEvent(QKeyEvent* event) {
  // Enter commits and is still passed to QLineEdit, so returnPressed is still emitted.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    commit();
  QLineEdit::keyPressEvent(event);
}

bool commitAndSave(BoundLineEdit* box, std::initializer_list<store::RecordSet*> rows) {
  // A false from commit() has already shown its message.
  if (!box->commit())
    return false; // refused with a message
  try {
    // Rows are saved in the order given. The first failing save stops the rest, so the later rows
    // stay in edit.
    for (store::RecordSet* row : rows)
      if (row->isEditing())
        row->save();
  } catch (const store::Error& error) {
    veltra::ui::showMessage(box->window(), error.message());
    return false;
  }
  return true;
}

BoundLineEdit* addBoundRow(QFormLayout* form, store::RecordSet& recordSet, const QString& caption,
                           const char* field, bool readOnly, QObject* watcher) {
  auto* box = new BoundLineEdit(recordSet, QString::fromLatin1(field), form->parentWidget());
  box->setReadOnly(readOnly);
  if (watcher)
    box->installEventFilter(watcher);
  form->addRow(caption, box);
  return box;
}

LookUpBox::LookUpBox(store::RecordSet& recordSet, QString shownField,
                     std::function<std::vector<Entry>()> entries,
                     std::function<void(const Entry&)> choose, QWidget* parent)
    : QComboBox(parent), recordSet_(recordSet), shownField_(std::move(shownField)),
      entries_(std::move(entries)), choose_(std::move(choose)) {
  setObjectName(shownField_);
  connect(&recordSet_, &store::RecordSet::currentChanged, this, &LookUpBox::showValue);
  connect(this, &QComboBox::activated, this, [this](int index) {
    // showing_ skips activations raised while the list is refilled or reselected. The bound check
    // guards against an index past current_.
    if (showing_ || index < 0 || size_t(index) >= current_.size())
      return;
    try {
      choose_(current_[size_t(index)]);
    } catch (const store::Error& error) {
      veltra::ui::showMessage(window(), error.message());
      // After a refusal, the box falls back to the row's current text.
      showValue();
    }
  });
}

void LookUpBox::reload() {
  // current_ keeps the entries in item order, so an item's index picks its entry.
  current_ = entries_();
  // Clearing and adding items can change the current index, so showing_ is held across both.
  showing_ = true;
  clear();
  for (const Entry& entry : current_)
    addItem(entry.second);
  showing_ = false;
  showValue();
}

void LookUpBox::showValue() {
  showing_ = true;
  // Items are matched by their displayed name, not by key. A name not in the list, or a closed
  // record set, leaves no item selected.
  setCurrentIndex(recordSet_.isOpen() ? findText(recordSet_.text(shownField_)) : -1);
  showing_ = false;
}

} // namespace veltra::stock::ui
