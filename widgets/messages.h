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

// Lets a test see and answer the boxes instead of the user: while set, no box is shown.
struct MessageAnswers {
  QStringList shown;                      // every message and confirmation text, in order
  std::function<bool(const QString&)> ok; // the answer to a confirmation; OK when unset
};
void answerMessagesWith(MessageAnswers* answers);

} // namespace veltra::ui
