#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace veltra::ui {

// A message box with an OK button and an empty title: refusals and results.
void showMessage(QWidget* parent, const QString& text);

// A failure that stops the program or the sign-in: the message, and below it the detail that
// names what failed (file or server, and why), also written to standard error for whoever
// looks after the workstation. A test sees the message and the detail on two lines.
void showFailure(QWidget* parent, const QString& message, const QString& detail);

// An OK/Cancel box with an empty title (or the given one); true on OK.
bool confirm(QWidget* parent, const QString& text, const QString& title = {});

// What the user wants done with a window's changes not saved yet, as it closes.
enum class UnsavedChoice { Save, Discard, Stay };

// Asks `unsavedChangesQuestion` with Save, Discard and Cancel (stay in the window); Escape
// and closing the box stay.
UnsavedChoice askAboutUnsavedChanges(QWidget* parent);
inline const QString unsavedChangesQuestion = QStringLiteral("Save the changes?");

// Lets a test see and answer the boxes instead of the user: while set, no box is shown.
struct MessageAnswers {
  QStringList shown;                      // every message and confirmation text, in order
  std::function<bool(const QString&)> ok; // the answer to a confirmation; OK when unset
  std::function<UnsavedChoice()> unsaved; // the answer to the question above; Save when unset
};
void answerMessagesWith(MessageAnswers* answers);

} // namespace veltra::ui
