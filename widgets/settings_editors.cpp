/*
 * Links settings windows to the Company record set. makeSettingsEditors binds field editors to
 * that set and shows their refusals over the window. SettingsDialog rereads the row each time it
 * is shown, and in done() it commits the editors and saves before letting any close go through. A
 * store::Error while rereading or saving becomes a message box instead of an exception.
 */
#include "widgets/settings_editors.h"

#include "session/company_setup.h"
#include "store/errors.h"
#include "widgets/messages.h"

#include <QComboBox>

namespace veltra::shell {

accounts::FieldEditors* makeSettingsEditors(store::DataModule& sdata, QWidget* window) {
  auto* editors = new accounts::FieldEditors(sdata.recordSet(QStringLiteral("Company")), window);
  QObject::connect(editors, &accounts::FieldEditors::refused, window,
                   [window](const QString& message) { ui::showMessage(window, message); });
  return editors;
}

QComboBox* addChoiceBox(accounts::FieldEditors& editors, const QString& field,
                        const setupTexts::Choices& choices) {
  // The choices are copied into the lambda, which builds the entries whenever they are asked for;
  // refreshChoices fills the new box at once.
  QComboBox* box = editors.comboBox(field, [choices] {
    std::vector<store::Choice> entries;
    for (const auto& [value, caption] : choices)
      entries.push_back({value, caption});
    return entries;
  });
  editors.refreshChoices();
  return box;
}

void rereadSettings(QWidget* window, store::DataModule& sdata) {
  try {
    companySettings(sdata);
  } catch (const store::Error& error) {
    ui::showMessage(window, error.message());
  }
}

bool saveSettings(QWidget* window, accounts::FieldEditors& editors, store::DataModule& sdata) {
  // A false commit stops here, before anything is written to the database.
  if (!editors.commit())
    return false;
  try {
    saveCompanySettings(sdata);
  } catch (const store::Error& error) {
    ui::showMessage(window, error.message());
    return false;
  }
  return true;
}

SettingsDialog::SettingsDialog(Session& session, const QString& caption, QWidget* parent)
    : QDialog(parent), session_(session), editors_(makeSettingsEditors(session.sdata(), this)) {
  setWindowTitle(caption);
}

void SettingsDialog::showEvent(QShowEvent* event) {
  rereadSettings(this, session_.sdata());
  QDialog::showEvent(event);
}

void SettingsDialog::done(int result) {
  // Accept, Reject and Esc all end in done, so every close tries to save, and a failed save keeps
  // the dialog open.
  if (saveSettings(this, *editors_, session_.sdata()))
    QDialog::done(result);
}

} // namespace veltra::shell
