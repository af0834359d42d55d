#include "shell/ui/login_window.h"

#include "session/first_user.h"
#include "store/errors.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace veltra::shell {

LoginWindow::LoginWindow(Session& session, SignInSteps steps, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), session_(session),
      steps_(std::move(steps)), users_(new QComboBox), password_(new QLineEdit),
      progress_(new QProgressBar) {
  setWindowTitle(QStringLiteral("Login"));
  setObjectName(QStringLiteral("Login"));
  password_->setEchoMode(QLineEdit::Password);
  progress_->setRange(0, 100);
  progress_->hide();
  auto* loginButton = new QPushButton(QStringLiteral("Login"));
  auto* exitButton = new QPushButton(QStringLiteral("Exit"));
  loginButton->setAutoDefault(false);
  exitButton->setAutoDefault(false);

  auto* title = new QLabel(QStringLiteral("VeltraSoft"));
  QFont titleFont = title->font();
  titleFont.setPointSize(titleFont.pointSize() * 2);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Select User"), users_);
  form->addRow(QStringLiteral("Password"), password_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(loginButton);
  buttons->addWidget(exitButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->addWidget(title);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(progress_);
  setFrameStyle();
  setMinimumWidth(380);

  connect(users_, &QComboBox::activated, this, &LoginWindow::chooseUser);
  connect(password_, &QLineEdit::returnPressed, this, &LoginWindow::login);
  connect(loginButton, &QPushButton::clicked, this, &LoginWindow::login);
  connect(exitButton, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
  if (parent)
    parent->installEventFilter(this);
}

void LoginWindow::setFrameStyle() {
  // Without a title bar the window needs a border of its own to stand out.
  setStyleSheet(QStringLiteral("veltra--shell--LoginWindow { border: 1px solid palette(dark); }"));
}

void LoginWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* shown = screen())
    move(shown->availableGeometry().center() - rect().center());
  connectMainDatabase();
  password_->setFocus();
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::WindowActivate && isVisible() && !isModal())
    reject();
  return QDialog::eventFilter(watched, event);
}

void LoginWindow::reject() {
  password_->clear();
  returnToSignedInUser();
  QDialog::reject();
  if (!session_.isSignedIn())
    Q_EMIT leftWithoutSignIn();
}

// Choosing a name in the list moved the shared user record set to that user: back to the
// signed-in user, whom the session that goes on shows.
void LoginWindow::returnToSignedInUser() {
  if (!session_.isSignedIn())
    return;
  store::RecordSet& users = session_.users();
  try {
    users.locate(QStringLiteral("User_Id"), session_.userId());
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  }
  users_->setCurrentIndex(users_->findData(session_.userId()));
}

void LoginWindow::connectMainDatabase() {
  store::DataModule& sdata = session_.sdata();
  try {
    if (!sdata.isMainDatabaseOpen())
      veltra::shell::openMainDatabase(sdata);
    store::RecordSet& users = session_.users();
    users.setFilter(QString());
    users.reopen();
  } catch (const store::ConnectionError& error) {
    ui::showFailure(this, error.message(), error.detail());
    QDialog::reject(); // not this window's own: the program ends with a failure instead
    Q_EMIT mainDatabaseFailed();
    return;
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
    QDialog::reject();
    Q_EMIT mainDatabaseFailed();
    return;
  }
  fillUsers();
}

void LoginWindow::fillUsers() {
  store::RecordSet& users = session_.users();
  const QVariant current = users.value(u"User_Id");
  users_->clear();
  for (users.first(); !users.atEnd(); users.next())
    users_->addItem(users.text(u"User_Name"), users.value(u"User_Id"));
  users.locate(QStringLiteral("User_Id"), current);
  users_->setCurrentIndex(users_->findData(current));
}

void LoginWindow::chooseUser(int index) {
  session_.users().locate(QStringLiteral("User_Id"), users_->itemData(index));
}

void LoginWindow::login() {
  SignInSteps steps = steps_;
  steps.progress = [this](int percent) {
    progress_->show();
    progress_->setValue(percent);
  };
  try {
    if (!signIn(session_, password_->text(), steps)) {
      ui::showMessage(this, QStringLiteral("Invalid password"));
      return;
    }
  } catch (const store::Error& error) {
    progress_->hide();
    ui::showMessage(this, error.message());
    return;
  }
  password_->clear();
  progress_->hide();
  Q_EMIT signedIn();
  accept();
}

} // namespace veltra::shell
