/*
 * Wraps the system's folder and file dialogs behind one hook: while a test has installed answers,
 * each chooser gives them its title and returns their text, and no dialog opens.
 */
#include "widgets/file_choosers.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace veltra::ui {

namespace {
FileChoices* testAnswers = nullptr;
} // namespace

void answerFileChoicesWith(FileChoices* answers) { testAnswers = answers; }

QString chooseFolder(QWidget* parent, const QString& title, const QString& start) {
  if (testAnswers)
    return (*testAnswers)(title);
  return QFileDialog::getExistingDirectory(parent, title, start);
}

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
  if (testAnswers)
    return (*testAnswers)(title);
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString documentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds when the folder already exists, so it is safe to call each time; the path
  // is returned even if it could not be made.
  QDir().mkpath(folder);
  return folder;
}

} // namespace veltra::ui
