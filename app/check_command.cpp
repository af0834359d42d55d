#include "app/check_command.h"

#include "demo/demo_shop.h"
#include "maintenance/totals_check.h"
#include "session/first_user.h"
#include "store/errors.h"

#include <cstdio>

namespace veltra::app {

int checkTotalsCommand(const QString& folder) {
  if (demo::isNewDataFolder(folder)) {
    std::fprintf(stderr, "%s\n", qPrintable(noShopToCheck));
    return 2;
  }
  try {
    store::DataModule sdata(folder);
    sdata.openCompanyDatabase();
    veltra::shell::openMainDatabase(sdata);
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
