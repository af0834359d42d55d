// The main() of every test program: pins the environment, then runs GoogleTest inside a
// Qt application (a QApplication where windows are tested).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef VELTRA_TEST_WIDGETS
#include "widgets/alt_letters.h"

#include <QApplication>
#elif defined(VELTRA_TEST_GUI)
#include <QGuiApplication>
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ODBCSYSINI", VELTRA_TEST_ODBC_SYSINI);
  qputenv("TZ", "UTC");
  QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

  testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
  if (listing)
    return RUN_ALL_TESTS();

#ifdef VELTRA_TEST_WIDGETS
  QApplication application(argc, argv);
  // As the program does: an Alt key that no button answers types nothing.
  application.installEventFilter(new veltra::ui::AltLettersNeverType(&application));
#elif defined(VELTRA_TEST_GUI)
  QGuiApplication application(argc, argv);
#else
  QCoreApplication application(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
