// Leaving the program with every window made: the windows go before the main database they
// read, so none of them reaches a closed connection as it is destroyed.
#include "accounts/ui/account_windows.h"
#include "cash/ui/cash_windows.h"
#include "inventory/ui/count_windows.h"
#include "inventory/ui/store_windows.h"
#include "purchasing/ui/purchase_windows.h"
#include "sales/ui/sales_graph_window.h"
#include "sales/ui/sales_windows.h"
#include "shell/record_rules.h"
#include "shell/ui/shell_windows.h"
#include "stock/ui/stock_windows.h"
#include "tests/shell/ui/shop_with_main_window.h"

#include <QPointer>

namespace veltra::shell {
namespace {

using ExitTest = ShopWithMainWindow;

// Every window family is registered and each window is created by its caption. Each window's
// destroyed signal records its caption if the main database is already closed at that moment.
TEST_F(ExitTest, EveryWindowIsGoneBeforeTheMainDatabaseCloses) {
  signInWith({});
  app::installRecordRules(*session);
  registerShellWindows(registry, *window, *session);
  stock::ui::registerStockWindows(registry, *window, *session);
  accounts::registerAccountWindows(registry, *window, *session);
  sales::ui::registerSalesWindows(registry, *window, *session);
  stock::ui::registerPurchaseWindows(registry, *window, *session);
  stock::ui::registerCountWindows(registry, *window, *session);
  stock::ui::registerStoreWindows(registry, *window, *session);
  accounts::registerCashWindows(registry, *session);
  reports::ui::registerReportWindows(registry, *session);

  QStringList closedTooEarly;
  // A QPointer becomes null when its widget is destroyed, and the final loop uses that to check
  // that every window is gone.
  std::vector<QPointer<QWidget>> made;
  for (const QString& caption : registry.captions()) {
    QWidget* created = registry.window(caption);
    ASSERT_NE(created, nullptr) << caption.toStdString();
    made.emplace_back(created);
    // closedTooEarly is captured by reference. The checks below expect every window to be
    // destroyed inside window->close(), while the list still exists.
    QObject::connect(created, &QObject::destroyed, [this, caption, &closedTooEarly] {
      if (!sdata->isMainDatabaseOpen())
        closedTooEarly << caption;
    });
  }
  // Requiring more than 30 windows keeps the test from passing with only a few windows built.
  ASSERT_GT(made.size(), 30u);

  // Closing the main window must both close the main database and destroy every window made above,
  // with none of them destroyed after the database closed.
  window->close();
  EXPECT_FALSE(sdata->isMainDatabaseOpen());
  EXPECT_EQ(closedTooEarly, QStringList());
  for (const QPointer<QWidget>& gone : made)
    EXPECT_TRUE(gone.isNull());
  window.reset();
}

} // namespace
} // namespace veltra::shell
