/*
 * Shows the program's message boxes. While a test has installed MessageAnswers, each text is
 * appended to its shown list and the test's answer is returned instead of opening a box.
 */
#include "widgets/messages.h"

#include <QMessageBox>
#include <QStringList>

#include <cstdio>

namespace veltra::ui {

namespace {
MessageAnswers* testAnswers = nullptr;
} // namespace

void answerMessagesWith(MessageAnswers* answers) { testAnswers = answers; }

void showMessage(QWidget* parent, const QString& text) {
  if (testAnswers) {
    testAnswers->shown << text;
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
  box.exec();
}

void showFailure(QWidget* parent, const QString& message, const QString& detail) {
  // A detail equal to the message is dropped so it is not shown twice. The combined text, with
  // message and detail on separate lines, goes to standard error and to a test.
  const QString shownDetail = detail == message ? QString() : detail;
  const QString text = shownDetail.isEmpty() ? message : message + u'\n' + shownDetail;
  std::fprintf(stderr, "%s\n", qPrintable(text));
  if (testAnswers) {
    testAnswers->shown << text;
    return;
  }
  // The box shows the message as its main text and the detail as informative text below it.
  QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok, parent);
  box.setInformativeText(shownDetail);
  box.exec();
}

bool confirm(QWidget* parent, const QString& text, const QString& title) {
  if (testAnswers) {
    testAnswers->shown << text;
    return !testAnswers->ok || testAnswers->ok(text);
  }
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  return box.exec() == QMessageBox::Ok;
}

UnsavedChoice askAboutUnsavedChanges(QWidget* parent) {
  if (testAnswers) {
    testAnswers->shown << unsavedChangesQuestion;
    return testAnswers->unsaved ? testAnswers->unsaved() : UnsavedChoice::Save;
  }
  QMessageBox box(QMessageBox::Question, QString(), unsavedChangesQuestion,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  case QMessageBox::Save:
    return UnsavedChoice::Save;
  case QMessageBox::Discard:
    return UnsavedChoice::Discard;
  // Cancel, Escape and closing the box all land here and keep the user in the window.
  default:
    return UnsavedChoice::Stay;
  }
}

} // namespace veltra::ui
