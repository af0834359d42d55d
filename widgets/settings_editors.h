#pragma once

#include "session/session.h"
#include "session/setup_texts.h"
#include "store/data_module.h"
#include "widgets/field_editors.h"

#include <QDialog>

class QComboBox;
class QWidget;

namespace veltra::shell {

// The editors of a settings window on the workstation's settings row; a value they refuse is
// shown in a message box over the window.
accounts::FieldEditors* makeSettingsEditors(store::DataModule& sdata, QWidget* window);

// A drop-down of a setting's fixed choices.
QComboBox* addChoiceBox(accounts::FieldEditors& editors, const QString& field,
                        const setupTexts::Choices& choices);

// Reads the settings row again as a settings window opens, unless another settings window is
// in the middle of changing it; a failure is shown over the window.
void rereadSettings(QWidget* window, store::DataModule& sdata);

// Writes what the editors hold and saves the settings row, as a settings window does when it
// closes. False, with the refusal or the database's error shown, when the window is to stay
// open for the user to mend the value.
bool saveSettings(QWidget* window, accounts::FieldEditors& editors, store::DataModule& sdata);

// A small window of settings: it reads the row again as it opens, and closing it by any
// means saves the row, or keeps it open while a value is refused.
class SettingsDialog : public QDialog {
  Q_OBJECT

public:
  SettingsDialog(Session& session, const QString& caption, QWidget* parent);
  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;
  accounts::FieldEditors& editors() { return *editors_; }

private:
  Session& session_;
  accounts::FieldEditors* editors_;
};

} // namespace veltra::shell
