#include "shell/ui/main_window.h"
#include "store/data_module.h"
#include "store/errors.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace {

// A refusal as the user sees it: the message, OK, and an empty title; the detail names
// the file or server that failed.
void showFailure(const veltra::store::ConnectionError& error) {
  QMessageBox box(QMessageBox::Critical, QString(), error.message(), QMessageBox::Ok);
  if (error.detail() != error.message())
    box.setInformativeText(error.detail());
  box.exec();
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VeltraSoft"));
  QApplication::setApplicationVersion(QStringLiteral(VELTRA_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("VeltraSoft business management"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                   QStringLiteral("Folder of the main and company databases."),
                                   QStringLiteral("DIR"), QDir::currentPath());
  parser.addOption(dataDir);
  parser.process(application);

  veltra::store::DataModule sdata(parser.value(dataDir));
  try {
    sdata.openCompanyDatabase();
    sdata.openMainDatabase();
  } catch (const veltra::store::ConnectionError& error) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(error.message()), qPrintable(error.detail()));
    showFailure(error);
    return 1;
  } catch (const veltra::store::Error& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.message()));
    QMessageBox::critical(nullptr, QString(), error.message());
    return 1;
  }

  veltra::shell::Session session(sdata);
  veltra::ui::WindowRegistry registry;
  veltra::shell::MainWindow window(session, registry);
  window.showMaximized();
  return QApplication::exec();
}
