#include "shell/ui/messages.h"

#include <QMessageBox>
#include <QStringList>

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

bool confirm(QWidget* parent, const QString& text, const QString& title) {
  if (testAnswers) {
    testAnswers->shown << text;
    return !testAnswers->ok || testAnswers->ok(text);
  }
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  return box.exec() == QMessageBox::Ok;
}

} // namespace veltra::ui
