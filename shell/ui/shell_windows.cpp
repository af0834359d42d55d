/*
 * Registers a factory for each shell window, which the registry calls by name to create that
 * window. The factories capture mainWindow and session by reference, so both must outlive the
 * registry's use of them. The Login factory hands the main window's sign-in steps over as
 * SignInSteps callbacks and connects the login window's outcome signals. The Setup factory
 * connects each save to reloading the front image. The last two connections decide whether Login
 * opens modal or modeless.
 */
#include "shell/ui/shell_windows.h"

#include "maintenance/ui/backup_window.h"
#include "shell/ui/login_window.h"
#include "shell/ui/password_window.h"
#include "shell/ui/setup_window.h"
#include "shell/ui/users_window.h"

#include <QCoreApplication>

namespace veltra::shell {

void registerShellWindows(ui::WindowRegistry& registry, MainWindow& mainWindow, Session& session) {
  registry.add(QStringLiteral("Login"), [&mainWindow, &session](QWidget* parent) {
    // Members are filled in declaration order. The first is left default-constructed, then come
    // the callbacks that apply rights, set the session labels and show or hide the messaging menu.
    SignInSteps steps{{},
                      [&mainWindow] { mainWindow.applyRights(); },
                      [&mainWindow](int salesmanId, const QString& userName, int userId) {
                        mainWindow.setSessionLabels(salesmanId, userName, userId);
                      },
                      [&mainWindow](bool visible) { mainWindow.setWhatsAppMenuVisible(visible); }};
    auto* login = new LoginWindow(session, std::move(steps), parent);
    QObject::connect(login, &LoginWindow::signedIn, &mainWindow,
                     [&mainWindow] { mainWindow.setCommandsEnabled(true); });
    // Without a sign-in nothing of the main window is reachable: closing it ends the program.
    QObject::connect(login, &LoginWindow::leftWithoutSignIn, &mainWindow, &MainWindow::close);
    // A failure of the main database ends the event loop with exit code 1.
    QObject::connect(login, &LoginWindow::mainDatabaseFailed, &mainWindow,
                     [] { QCoreApplication::exit(1); });
    return login;
  });
  registry.add(QStringLiteral("User and Rights"),
               [&session](QWidget* parent) { return new UsersWindow(session, parent); });
  registry.add(QStringLiteral("Password Change"),
               [&session](QWidget* parent) { return new PasswordWindow(session, parent); });
  registry.add(QStringLiteral("Backup Setup"), [&session](QWidget* parent) {
    return new store::BackupWindow(session.sdata(), parent);
  });
  registry.add(QStringLiteral("Setup"), [&mainWindow, &session](QWidget* parent) {
    auto* setup = new SetupWindow(session, parent);
    QObject::connect(setup, &SetupWindow::settingsSaved, &mainWindow,
                     &MainWindow::reloadFrontImage);
    return setup;
  });

  // At first appearance the sign-in is modal. From the menu it is modeless, so the main window
  // stays usable meanwhile.
  QObject::connect(&mainWindow, &MainWindow::firstShown, &mainWindow, [&registry] {
    registry.show(QStringLiteral("Login"), ui::WindowRegistry::Mode::Modal);
  });
  QObject::connect(&mainWindow, &MainWindow::loginRequested, &mainWindow, [&registry] {
    registry.show(QStringLiteral("Login"), ui::WindowRegistry::Mode::Modeless);
  });
}

} // namespace veltra::shell
