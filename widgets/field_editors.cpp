/*
 * Binds a page's line edits, text areas, combo boxes and check boxes to the fields of one record
 * set. Typing marks a widget in typed_ and puts the row in edit. commit(), editingFinished, a text
 * area losing focus, or Enter then write each marked widget through write(), which converts
 * amounts, reports refusals through the refused signal and marks the box again. showCurrentRow
 * redraws every unmarked widget when the current row or the rows change, and clears the marks when
 * the key changes or the set is browsing again. The showing_ flag stops a redraw from re-entering
 * itself and holds the typed text while startEditing() puts the row in edit.
 */
#include "widgets/field_editors.h"

#include "store/money_columns.h"
#include "widgets/field_box.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <cmath>

namespace veltra::accounts {

namespace {

// A real that is not money shows at most four decimals without trailing zeros. 2.5 gives "2.5" and
// 3 gives "3"; -0.00001 gives "-0.0000", then "-0", then "0".
QString shownNumber(const store::Field& field, const QVariant& value) {
  if (value.isNull())
    return {};
  if (store::holdsMoney(field))
    return store::moneyText(value.toDouble());
  QString text = QString::number(value.toDouble(), 'f', 4);
  while (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  if (text.endsWith(QLatin1Char('.')))
    text.chop(1);
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

} // namespace

FieldEditors::FieldEditors(store::RecordSet& rows, QWidget* page)
    : QObject(page), rows_(rows), page_(page) {
  // Both a move and a reload of the rows redraw every widget.
  connect(&rows_, &store::RecordSet::currentChanged, this, &FieldEditors::showCurrentRow);
  connect(&rows_, &store::RecordSet::rowsReset, this, &FieldEditors::showCurrentRow);
}

QLineEdit* FieldEditors::lineEdit(const QString& field, Kind kind) {
  auto* edit = new QLineEdit(page_);
  edit->setObjectName(field);
  const store::Field* column = rows_.findField(field);
  // Only the Text and Amount kinds get a validator or width limit. A number column is still
  // right-aligned whatever the kind.
  if (column && (kind == Kind::Text || kind == Kind::Amount))
    ui::fitBoxToField(edit, *column);
  if (column && ui::isNumberField(*column))
    edit->setAlignment(Qt::AlignRight);
  // A read-only column makes the box read-only whatever the kind. NoFocus also keeps moveOn from
  // stopping on it.
  if (kind == Kind::ReadOnly || (column && column->isReadOnly())) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
  } else {
    // textEdited fires only for the user's typing, not for setText, so a redraw never marks the
    // box.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      typed_.insert(edit);
      startEditing();
    });
    // commit() writes every marked editor, not only this one.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      // Not while the window goes away: closing has written or kept the value already.
      if (typed_.contains(edit) && edit->window()->isVisible())
        commit();
    });
    edit->installEventFilter(this);
  }
  editors_.push_back({edit, field, kind});
  return edit;
}

QComboBox* FieldEditors::comboBox(const QString& field,
                                  std::function<std::vector<store::Choice>()> choices) {
  auto* box = new QComboBox(page_);
  box->setObjectName(field);
  box->setMinimumContentsLength(16);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // activated comes only from the user, and an index of -1 writes null. A refused change redraws
  // the box from the row.
  connect(box, &QComboBox::activated, this, [this, box, field](int index) {
    if (!run([&] {
          rows_.edit();
          rows_.setValue(field, index >= 0 ? box->itemData(index) : QVariant());
        }))
      showCurrentRow();
  });
  box->installEventFilter(this);
  // Kept so that refreshChoices can refill this box.
  choiceLists_.emplace_back(box, std::move(choices));
  // write() skips a combo box, which is written as soon as it is chosen.
  editors_.push_back({box, field, Kind::Text});
  return box;
}

QPlainTextEdit* FieldEditors::textArea(const QString& field) {
  auto* area = new QPlainTextEdit(page_);
  area->setObjectName(field);
  // Tab moves focus instead of typing a tab character.
  area->setTabChangesFocus(true);
  // textChanged also fires on setPlainText, which is why showCurrentRow blocks the area's signals
  // while redrawing.
  connect(area, &QPlainTextEdit::textChanged, this, [this, area] {
    typed_.insert(area);
    startEditing();
  });
  area->installEventFilter(this);
  editors_.push_back({area, field, Kind::Text});
  return area;
}

QCheckBox* FieldEditors::checkBox(const QString& field, const QString& caption) {
  auto* box = new QCheckBox(caption, page_);
  box->setObjectName(field);
  connect(box, &QCheckBox::clicked, this, [this, field](bool checked) {
    const store::Field* column = rows_.findField(field);
    // A YesNo column takes a boolean. Any other column takes 1 or 0.
    const bool yesNo = column && column->type == store::ColumnType::YesNo;
    if (!run([&] {
          rows_.edit();
          rows_.setValue(field, yesNo ? QVariant(checked) : QVariant(checked ? 1 : 0));
        }))
      showCurrentRow();
  });
  box->installEventFilter(this);
  editors_.push_back({box, field, Kind::Text});
  return box;
}

bool FieldEditors::commit() {
  bool written = true;
  for (const Editor& editor : editors_)
    if (typed_.contains(editor.widget))
      written = write(editor) && written;
  return written;
}

bool FieldEditors::write(const Editor& editor) {
  QString text;
  if (auto* area = qobject_cast<QPlainTextEdit*>(editor.widget)) {
    text = area->toPlainText();
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor.widget)) {
    // NumberValidator does not override fixup, so with it the text stays as typed and the Amount
    // check below decides.
    if (edit->hasAcceptableInput() == false && edit->validator()) {
      text = edit->text();
      edit->validator()->fixup(text);
      edit->setText(text);
    }
    text = edit->text();
  } else {
    // Combo and check boxes are written when they are clicked, so nothing is pending for them.
    return true;
  }
  QWidget* box = editor.widget;
  // Removed before the write so the box counts as written, unless a refusal below marks it again.
  typed_.remove(box);
  // With no row there is nothing to write. The mark is dropped and the call succeeds.
  if (rows_.isEmpty())
    return true;
  const QString caption = ui::captionOf(box);
  const bool ok = run(
      [&] {
        rows_.edit();
        switch (editor.kind) {
        case Kind::Amount: {
          const std::optional<double> amount = ui::typedNumber(text);
          // A blank amount writes null. A text that is not a number throws a Refusal, which run
          // reports with the caption.
          if (!amount && !text.trimmed().isEmpty())
            throw store::Refusal(ui::notANumberFor(text, caption, false));
          rows_.setValue(editor.field, amount ? QVariant(*amount) : QVariant());
          break;
        }
        default:
          rows_.setValue(editor.field, text);
        }
      },
      caption);
  if (!ok) { // the box keeps the typed text for the user to mend
    typed_.insert(box);
    box->setFocus();
  }
  return ok;
}

void FieldEditors::showCurrentRow() {
  if (showing_)
    return;
  showing_ = true;
  const bool hasRow = rows_.isOpen() && !rows_.isEmpty();
  const store::Field* key = rows_.keyField();
  // A row being inserted has no key yet and counts as a null key.
  const QVariant rowKey = hasRow && key && rows_.state() != store::RecordSetState::Inserting
                              ? rows_.value(key->name)
                              : QVariant();
  // Marks last only while the same row stays in edit. Moving from key 7 to key 8, or a save or
  // cancel that returns to Browsing, clears them.
  if (rowKey != shownKey_ || !hasRow || rows_.state() == store::RecordSetState::Browsing)
    typed_.clear(); // another row, or the change was saved or cancelled
  shownKey_ = rowKey;
  for (const Editor& editor : editors_) {
    if (typed_.contains(editor.widget))
      continue;
    const QVariant value = hasRow ? rows_.value(editor.field) : QVariant();
    // Blocking signals keeps setText and setPlainText from marking the widget or starting an edit.
    const QSignalBlocker blocker(editor.widget);
    if (auto* edit = qobject_cast<QLineEdit*>(editor.widget)) {
      const store::Field* field = rows_.findField(editor.field);
      // Only Real columns go through shownNumber. Integers show as plain text.
      const bool number = field && (field->type == store::ColumnType::Real);
      edit->setText(number ? shownNumber(*field, value) : store::asText(value));
      edit->setCursorPosition(0);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(editor.widget)) {
      area->setPlainText(store::asText(value));
    } else if (auto* box = qobject_cast<QComboBox*>(editor.widget)) {
      // Items are matched by their data as an int. A null value or an absent id leaves no item
      // selected.
      box->setCurrentIndex(value.isNull() ? -1 : box->findData(value.toInt()));
    } else if (auto* check = qobject_cast<QCheckBox*>(editor.widget)) {
      // The box is checked for a true boolean or for any nonzero number.
      check->setChecked(value.toBool() || (value.isValid() && store::asNumber(value) != 0));
    }
  }
  showing_ = false;
}

void FieldEditors::refreshChoices() {
  // Each list is refilled with its signals blocked. A list whose source throws stays empty and its
  // error is emitted, while the remaining lists are still filled.
  for (auto& [box, choices] : choiceLists_) {
    const QSignalBlocker blocker(box);
    box->clear();
    try {
      for (const store::Choice& choice : choices())
        box->addItem(choice.name, choice.id);
    } catch (const store::Error& error) {
      Q_EMIT refused(error.message());
    }
  }
  // Clearing the lists dropped their selections, so the row's values are selected again.
  showCurrentRow();
}

// Only store::Error is caught. Any other exception passes through run.
bool FieldEditors::run(const std::function<void()>& change, const QString& caption) {
  try {
    change();
    return true;
  } catch (const store::Error& error) {
    Q_EMIT refused(ui::refusalNaming(error, caption));
  }
  return false;
}

void FieldEditors::startEditing() {
  // Nothing happens when there is no row or the row is already in edit, so every keystroke after
  // the first costs nothing.
  if (!rows_.isOpen() || rows_.isEmpty() || rows_.isEditing())
    return;
  showing_ = true; // the row stays as typed while it goes into edit
  run([this] { rows_.edit(); });
  showing_ = false;
}

void FieldEditors::moveOn(QWidget* from) {
  // A widget set in nextAfter_ comes first. Otherwise focus goes to the next enabled, focusable
  // editor in creation order; after the last editor, focus stays where it is.
  QWidget* next = nextAfter_.value(from);
  if (!next) {
    for (size_t i = 0; i < editors_.size() && !next; ++i)
      if (editors_[i].widget == from)
        for (size_t j = i + 1; j < editors_.size() && !next; ++j)
          if (editors_[j].widget->isEnabled() && editors_[j].widget->focusPolicy() != Qt::NoFocus)
            next = editors_[j].widget;
  }
  if (next)
    next->setFocus(Qt::TabFocusReason);
}

bool FieldEditors::eventFilter(QObject* watched, QEvent* event) {
  if (auto* area = qobject_cast<QPlainTextEdit*>(watched)) {
    // A text area has no editing-finished signal: leaving it writes what was typed.
    if (event->type() == QEvent::FocusOut && typed_.contains(area) && area->window()->isVisible())
      commit();
    // Enter is not taken from a text area, so it still types a new line there.
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* box = qobject_cast<QComboBox*>(watched);
    // Enter while a combo box's list is open is left to the list, which picks the item.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget &&
        !(box && box->view()->isVisible())) {
      // A refused write has already put focus back in the box. The key is consumed there, and
      // focus does not move on.
      if (typed_.contains(widget)) {
        for (const Editor& editor : editors_)
          if (editor.widget == widget && !write(editor))
            return true;
      }
      moveOn(widget);
      // Enter is consumed either way, so it never reaches a default button.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void addFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* editor,
                 QWidget* extra) {
  auto* label = new QLabel(caption, editor->parentWidget());
  // The buddy link is what lets captionOf find this label.
  label->setBuddy(editor);
  grid->addWidget(label, row, column);
  // With an extra widget, the editor takes the stretch and the extra widget sits to its right in
  // the same cell.
  if (!extra) {
    grid->addWidget(editor, row, column + 1);
    return;
  }
  auto* line = new QHBoxLayout;
  line->addWidget(editor, 1);
  line->addWidget(extra);
  grid->addLayout(line, row, column + 1);
}

} // namespace veltra::accounts
