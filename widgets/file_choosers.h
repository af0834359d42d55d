#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace veltra::ui {

// The system's folder and file choosers; an empty text when the user cancels.
QString chooseFolder(QWidget* parent, const QString& title, const QString& start = {});
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter = {});

// The user's documents folder, where documents are saved as PDF; made when missing.
QString documentsFolder();

// Lets a test answer the choosers instead of the user: while set, it is given the chooser's
// title and its answer is taken as the choice; no chooser is shown.
using FileChoices = std::function<QString(const QString& title)>;
void answerFileChoicesWith(FileChoices* answers);

} // namespace veltra::ui
