/*
 * Swallows a key press on a widget that takes text when Alt is held with a letter or digit and
 * Ctrl is not. Installed on the application, the filter sees each event before its target widget,
 * and returning true stops the event there.
 */
#include "widgets/alt_letters.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace veltra::ui {

namespace {

// An editable combo box takes text. A fixed one does not, so Alt with a letter still reaches it.
bool takesText(const QObject* widget) {
  if (const auto* box = qobject_cast<const QComboBox*>(widget))
    return box->isEditable();
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
         qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace

bool AltLettersNeverType::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !takesText(watched))
    return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  // Ctrl with Alt is let through as AltGr. Only the first character of the key's text is tested,
  // so Alt with punctuation still types.
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !key->text().isEmpty() && key->text().front().isLetterOrNumber();
}

} // namespace veltra::ui
