#pragma once

#include "session/session.h"

#include <QDialog>

class QLineEdit;

namespace veltra::shell {

// "Password Change": the signed-in user types the old password and the new one twice.
class PasswordWindow : public QDialog {
  Q_OBJECT

public:
  explicit PasswordWindow(Session& session, QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void save();

  Session& session_;
  QLineEdit* oldPassword_;
  QLineEdit* newPassword_;
  QLineEdit* confirmation_;
};

} // namespace veltra::shell
