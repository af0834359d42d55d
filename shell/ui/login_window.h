#pragma once

#include "shell/sign_in.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QProgressBar;

namespace veltra::shell {

// "Login": connects the main database when shown, lists the users and signs the chosen one
// in. Shown modally at start-up and modeless from "File > Login"; in the modeless case,
// going back to the main window or Esc closes it and the previous session goes on, signed
// in as the same user. Leaving it before anyone has signed in asks to end the program.
class LoginWindow : public QDialog {
  Q_OBJECT

public:
  // `steps` tells the main window what the sign-in did; its progress is this window's own.
  LoginWindow(Session& session, SignInSteps steps, QWidget* parent = nullptr);

  // Signs in with what the window holds, as "Login" and Enter do.
  void login();

  // Esc, or going back to the main window: closes the window without signing in.
  void reject() override;

Q_SIGNALS:
  void signedIn();
  // Closed before any sign-in: there is no other way into the program.
  void leftWithoutSignIn();
  // The main database could not be opened or read, and the user has been told why.
  void mainDatabaseFailed();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void setFrameStyle();
  void connectMainDatabase();
  void fillUsers();
  void chooseUser(int index);
  void returnToSignedInUser();

  Session& session_;
  SignInSteps steps_;
  QComboBox* users_;
  QLineEdit* password_;
  QProgressBar* progress_;
};

} // namespace veltra::shell
