/*
 * Builds a splash window and checks its window flags, a title made from the build's version, and
 * the progress it reports back.
 */
#include "shell/ui/splash_window.h"

#include <gtest/gtest.h>

namespace veltra::shell {
namespace {

TEST(SplashWindow, IsABorderlessTopWindowWithTitleVersionAndProgress) {
  SplashWindow splash;
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(splash.title(), QStringLiteral("VeltraSoft %1").arg(QStringLiteral(VELTRA_VERSION)));
  splash.show();
  // Set while the window is shown, each value must read back unchanged.
  for (int percent : {30, 50, 70, 95}) {
    splash.setProgress(percent);
    EXPECT_EQ(splash.progress(), percent);
  }
}

} // namespace
} // namespace veltra::shell
