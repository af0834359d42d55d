#pragma once

#include "session/commands.h"
#include "session/session.h"
#include "widgets/command_preparations.h"
#include "widgets/window_registry.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QToolBar;

namespace veltra::shell {

// The application's main window: the company picture, the menu tree and two tool bars of the
// command table, and the session labels. Every command runs through one dispatch: right test,
// preparation, then the window of the registry. Closing it ends the process.
class MainWindow : public QMainWindow, public ui::CommandPreparations {
  Q_OBJECT

public:
  MainWindow(Session& session, ui::WindowRegistry& registry, QWidget* parent = nullptr);
  ~MainWindow() override;

  using Opening = ui::Opening;
  using Preparation = ui::Preparation;
  void setPreparation(CommandId id, Preparation preparation) override;

  // Sign-in: menu items enabled and shown by the signed-in user's rights, each tool-bar button
  // enabled when its command's rights are all granted, status panel enabled.
  void applyRights();
  void setSessionLabels(int salesmanId, const QString& userName, int userId);
  QString userNameLabel() const;
  int userIdLabel() const;
  int salesmanIdLabel() const;
  void setWhatsAppMenuVisible(bool visible);
  // Menus and tool bars are usable only after a sign-in.
  void setCommandsEnabled(bool enabled);

  // Shows the Company row's `frontimage` again, after the setup changed it.
  void reloadFrontImage();

  // For tests and the sign-in: a menu item, submenu or top menu by its captions, and a
  // tool-bar button by its caption; nullptr when there is none.
  QAction* action(const QStringList& menuPath) const;
  QAction* toolBarAction(const QString& caption) const;
  QString statusText() const;

Q_SIGNALS:
  // Emitted once, after the window is first shown: the application opens the sign-in then.
  void firstShown();
  // "File  " > "Login".
  void loginRequested();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void buildMenus();
  void buildToolBars();
  QMenu* menuAt(const QStringList& path);
  void addPreparationsOfTheShell();
  void run(CommandId id, const QString& clickedCaption);
  void notAvailable(const QString& caption);

  Session& session_;
  ui::WindowRegistry& registry_;
  QHash<QString, QAction*> menuActions_; // by the menu path joined with '\n'
  QHash<QString, QAction*> toolBarActions_;
  QList<QToolBar*> toolBars_;
  std::vector<std::unique_ptr<QMenu>> menus_;
  std::map<CommandId, Preparation> preparations_;
  QLabel* userName_ = nullptr;
  QLabel* userId_ = nullptr;
  QLabel* salesmanId_ = nullptr;
  bool shownOnce_ = false;
};

} // namespace veltra::shell
