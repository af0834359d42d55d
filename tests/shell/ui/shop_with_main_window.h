#pragma once

#include "session/first_user.h"
#include "session/rights.h"
#include "session/session.h"
#include "shell/ui/main_window.h"
#include "store/data_module.h"
#include "widgets/messages.h"
#include "widgets/window_registry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltra::shell {

// A new SQLite shop in a data folder of its own, a clerk signed in with the rights a test
// asks for, and the main window over a window registry of the test's. Message boxes are
// answered by the test.
class ShopWithMainWindow : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    sdata = std::make_unique<store::DataModule>(folder.path());
    sdata->openCompanyDatabase();
    veltra::shell::openMainDatabase(*sdata);
    session = std::make_unique<Session>(*sdata);
    ui::answerMessagesWith(&answers);
  }
  void TearDown() override {
    window.reset();
    for (const auto& created : windows)
      delete *created;
    ui::answerMessagesWith(nullptr);
  }

  // Signs in a new user holding exactly these rights, then builds the main window.
  void signInWith(const QStringList& rights) {
    store::RecordSet& users = session->users();
    if (!users.isOpen())
      users.open();
    users.insert();
    users.setValue(QStringLiteral("User_Name"), QStringLiteral("Clerk"));
    for (const QString& right : rights)
      users.setValue(right, true);
    users.save();
    session->signedIn(QStringLiteral("Clerk"), users.integer(u"User_Id"), 0);
    if (!window)
      window = std::make_unique<MainWindow>(*session, registry);
  }

  // Gives the signed-in user exactly these rights, as "User and Rights" would.
  void changeRights(const QStringList& rights) {
    store::RecordSet& users = session->users();
    users.edit();
    for (const RightBox& box : rightBoxes()) {
      const QString column = QString::fromLatin1(box.column);
      users.setValue(column, rights.contains(column));
    }
    users.save();
  }

  static QStringList everyRight() {
    QStringList all;
    for (const RightBox& box : rightBoxes())
      all << QString::fromLatin1(box.column);
    return all;
  }

  // Registers a plain window under the caption; returns where the created window will be.
  std::shared_ptr<QWidget*> registerWindow(const QString& caption) {
    auto created = std::make_shared<QWidget*>(nullptr);
    registry.add(caption, [created, caption](QWidget*) {
      auto* shown = new QWidget;
      shown->setWindowTitle(caption);
      *created = shown;
      return shown;
    });
    windows.push_back(created);
    return created;
  }

  // The top-level windows on the screen besides the main window.
  static QStringList otherVisibleWindows(const QWidget* mainWindow) {
    QStringList captions;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != mainWindow && top->isVisible())
        captions << top->windowTitle();
    return captions;
  }

  QTemporaryDir folder;
  std::unique_ptr<store::DataModule> sdata;
  std::unique_ptr<Session> session;
  ui::WindowRegistry registry;
  std::unique_ptr<MainWindow> window;
  ui::MessageAnswers answers;
  std::vector<std::shared_ptr<QWidget*>> windows;
};

} // namespace veltra::shell
