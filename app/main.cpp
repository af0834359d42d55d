#include "accounts/ui/account_windows.h"
#include "app/check_command.h"
#include "cash/ui/cash_windows.h"
#include "demo/demo_shop.h"
#include "inventory/item_adjustments.h"
#include "inventory/ui/count_windows.h"
#include "inventory/ui/store_windows.h"
#include "purchasing/ui/purchase_windows.h"
#include "sales/ui/sales_graph_window.h"
#include "sales/ui/sales_windows.h"
#include "shell/record_rules.h"
#include "shell/ui/main_window.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/splash_window.h"
#include "shell/ui/wheel_to_arrow_keys.h"
#include "stock/ui/stock_windows.h"
#include "store/data_folder_lock.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "store/local_time_zone.h"
#include "widgets/alt_letters.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <optional>

namespace {

// --help and --version, answered before the window system starts so that they need no
// display; the exit code when one of them was asked for.
std::optional<int> answerInformationOptions(QCommandLineParser& parser,
                                            const QCommandLineOption& help,
                                            const QCommandLineOption& version, int argc,
                                            char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  // The window system's own options are not known here: they are read, and the rest
  // checked, once the application exists.
  parser.parse(arguments);
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  if (parser.isSet(help)) {
    // Without an application object the parser cannot name the program itself.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), arguments.constFirst());
    std::printf("%s", qPrintable(text));
    return 0;
  }
  return std::nullopt;
}

// The demo shop in the data folder, before anything else opens it; the exit code when it
// could not be made.
std::optional<int> makeDemoShopOrSayWhy(const QString& folder) {
  try {
    veltra::demo::makeDemoShop(folder);
  } catch (const veltra::store::Error& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.message()));
    return 1;
  }
  return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
  using namespace veltra;
  store::readLocalTimeZoneOnce();
  QCoreApplication::setApplicationName(QStringLiteral("VeltraSoft"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELTRA_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("VeltraSoft business management"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                   QStringLiteral("Folder of the main and company databases."),
                                   QStringLiteral("DIR"), QDir::currentPath());
  parser.addOption(dataDir);
  const QCommandLineOption demoOption(QStringLiteral("demo"),
                                      QStringLiteral("Fill a new data folder with a demo shop."));
  parser.addOption(demoOption);
  const QCommandLineOption checkOption(
      QStringLiteral("check"),
      QStringLiteral("List the stored totals that differ from their documents, changing nothing; "
                     "exit status 1 when there are any."));
  parser.addOption(checkOption);
  if (const std::optional<int> exitCode =
          answerInformationOptions(parser, help, version, argc, argv))
    return *exitCode;
  // Checked before the window system starts, so that a refusal needs no display; a folder
  // that holds a shop is left as it is.
  if (parser.isSet(demoOption) && !demo::isNewDataFolder(parser.value(dataDir))) {
    std::fprintf(stderr, "%s\n", qPrintable(demo::shopAlreadyThere));
    return 2;
  }
  if (parser.isSet(checkOption)) {
    // No window system: run from a scheduled job.
    QCoreApplication application(argc, argv);
    return app::checkTotalsCommand(parser.value(dataDir));
  }

  QApplication application(argc, argv);
  parser.process(application);
  if (parser.isSet(demoOption)) {
    if (const std::optional<int> exitCode = makeDemoShopOrSayWhy(parser.value(dataDir)))
      return *exitCode;
  }

  shell::SplashWindow splash;
  splash.show();
  splash.setProgress(30);
  ui::WindowRegistry registry;
  store::DataModule sdata(parser.value(dataDir));
  shell::Session session(sdata);
  splash.setProgress(50);
  shell::MainWindow window(session, registry);
  splash.centreOn(&window);
  app::installRecordRules(session);
  shell::registerShellWindows(registry, window, session);
  stock::ui::registerStockWindows(registry, window, session, &stock::itemAdjustments());
  accounts::registerAccountWindows(registry, window, session);
  sales::ui::registerSalesWindows(registry, window, session);
  stock::ui::registerPurchaseWindows(registry, window, session);
  stock::ui::registerCountWindows(registry, window, session);
  stock::ui::registerStoreWindows(registry, window, session);
  accounts::registerCashWindows(registry, session);
  reports::ui::registerReportWindows(registry, session);
  splash.setProgress(70);
  application.installEventFilter(new shell::WheelToArrowKeys(&application));
  application.installEventFilter(new ui::AltLettersNeverType(&application));
  splash.setProgress(95);

  // The company settings open as the splash goes; the main database opens at sign-in.
  splash.hide();
  try {
    sdata.openCompanyDatabase();
  } catch (const store::ConnectionError& error) {
    ui::showFailure(nullptr, error.message(), error.detail());
    return 1;
  }
  if (store::folderLockOf(sdata).sharedWithOthers()) {
    // Also for whoever reads the program's output: the box alone is easily clicked away.
    const QString notice =
        store::anotherCopyRunning.arg(QDir::toNativeSeparators(sdata.dataFolder()));
    std::fprintf(stderr, "%s\n", qPrintable(notice));
    ui::showMessage(nullptr, notice);
  }
  window.reloadFrontImage();
  window.showMaximized();
  return QApplication::exec();
}
