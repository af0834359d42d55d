/*
 * Runs the command-line totals check: it confirms the folder holds company settings, opens the
 * company database, refuses a missing local main file, then opens the main database and prints
 * each line of drift that checkTotals finds. The order matters, because the main database's
 * settings are read through the company connection, so that one must open first.
 */
#include "app/check_command.h"

#include "maintenance/totals_check.h"
#include "store/data_module.h"
#include "store/errors.h"
#include "store/store_messages.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace veltra::app {

int checkTotalsCommand(const QString& folder) {
  // Without its settings the folder is no shop: opening it would make one.
  if (!QFileInfo::exists(QDir(folder).filePath(store::DataModule::companyFileName))) {
    std::fprintf(stderr, "%s\n", qPrintable(noShopToCheck));
    return 2;
  }
  try {
    store::DataModule sdata(folder);
    sdata.openCompanyDatabase();
    // The program makes a missing local file; the check makes nothing.
    if (store::readMainDatabaseSettings(sdata.companyAdo()).kind ==
            store::DatabaseKind::LocalFile &&
        !QFileInfo::exists(sdata.mainFilePath())) {
      std::fprintf(stderr, "%s\n",
                   qPrintable(store::messages::mainFileMissing.arg(
                       QDir::toNativeSeparators(sdata.mainFilePath()))));
      return 2;
    }
    sdata.openMainDatabase();
    const std::vector<store::Drift> drift = store::checkTotals(sdata);
    if (drift.empty())
      return 0;
    for (const QString& line : store::driftLines(drift))
      std::printf("%s\n", line.toUtf8().constData());
    return 1;
  } catch (const store::ConnectionError& error) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(error.message()), qPrintable(error.detail()));
  } catch (const store::Error& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.message()));
  }
  return 2;
}

} // namespace veltra::app
