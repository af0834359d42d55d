// The Caps Lock state as the X keyboard extension gives it, on an X server of the test's own.
#include "widgets/caps_lock.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Xlib last: its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace veltra::ui {
namespace {

// A virtual X server on a display number it chooses itself; stopped at the end of the test.
class VirtualXServer : public testing::Test {
protected:
  void SetUp() override {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is not installed";
    // -displayfd 1: the server writes its display number on its standard output when ready.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(30000))
      number += server.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << server.readAllStandardError().toStdString();
    display = XOpenDisplay((":" + number.trimmed()).constData());
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override {
    if (display)
      XCloseDisplay(display);
    server.terminate();
    server.waitForFinished(10000);
  }

  void lockCaps(bool locked) {
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, locked ? LockMask : 0);
    XSync(display, False);
  }

  QProcess server;
  Display* display = nullptr;
};

TEST_F(VirtualXServer, ReadsWhetherTheKeyboardHasCapsLockOn) {
  for (const bool locked : {true, false, true}) {
    lockCaps(locked);
    EXPECT_EQ(capsLockState(display), std::optional<bool>(locked));
  }
}

TEST(CapsLock, IsUnknownWithoutAnXDisplay) {
  EXPECT_EQ(capsLockState(nullptr), std::nullopt);
  EXPECT_EQ(capsLockState(), std::nullopt); // the tests run on the offscreen platform
}

} // namespace
} // namespace veltra::ui
