#include "shell/ui/password_window.h"

#include "session/users.h"
#include "store/errors.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltra::shell {

namespace {

QLineEdit* passwordBox(const QString& objectName, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(objectName);
  box->setEchoMode(QLineEdit::Password);
  box->setMinimumWidth(200);
  return box;
}

} // namespace

PasswordWindow::PasswordWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setWindowTitle(QStringLiteral("Password Change"));
  // Each typed character shows as `*`, whatever the style's own mask character is.
  setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

  oldPassword_ = passwordBox(QStringLiteral("oldPassword"), this);
  newPassword_ = passwordBox(QStringLiteral("newPassword"), this);
  confirmation_ = passwordBox(QStringLiteral("confirmPassword"), this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Old Password"), oldPassword_);
  form->addRow(QStringLiteral("New Password"), newPassword_);
  form->addRow(QStringLiteral("Confirm New Password"), confirmation_);

  auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  saveButton->setDefault(true); // Enter in any box saves
  exitButton->setAutoDefault(false);
  connect(saveButton, &QPushButton::clicked, this, &PasswordWindow::save);
  connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(saveButton);
  buttons->addWidget(exitButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

void PasswordWindow::showEvent(QShowEvent* event) {
  // The window is reused: passwords typed last time do not wait in it.
  for (QLineEdit* box : {oldPassword_, newPassword_, confirmation_})
    box->clear();
  oldPassword_->setFocus();
  QDialog::showEvent(event);
}

void PasswordWindow::save() {
  bool changed = false;
  try {
    changed =
        changePassword(session_, oldPassword_->text(), newPassword_->text(), confirmation_->text());
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
    return;
  }
  if (!changed) {
    ui::showMessage(this, userMessages::wrongPassword);
    return;
  }
  ui::showMessage(this, userMessages::passwordChanged);
  accept();
}

} // namespace veltra::shell
