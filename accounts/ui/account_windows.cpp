#include "accounts/ui/account_windows.h"

#include "accounts/ui/area_window.h"
#include "accounts/ui/customer_balances_window.h"
#include "accounts/ui/customers_window.h"
#include "accounts/ui/payments_entry_window.h"
#include "accounts/ui/salesman_window.h"
#include "accounts/ui/suppliers_window.h"

namespace veltra::accounts {

void registerAccountWindows(ui::WindowRegistry& registry, shell::MainWindow&,
                            shell::Session& session) {
  // The menu commands of these windows only open them; the balance list rebuilds the
  // totals itself each time it shows.
  ui::WindowRegistry* windows = &registry;
  shell::Session* signedIn = &session;
  registry.add(QStringLiteral("Customers"), [windows, signedIn](QWidget* parent) {
    return new CustomersWindow(*signedIn, *windows, parent);
  });
  registry.add(QStringLiteral("Suppliers"), [windows, signedIn](QWidget* parent) {
    return new SuppliersWindow(*signedIn, *windows, parent);
  });
  registry.add(QStringLiteral("Salesman File"),
               [signedIn](QWidget* parent) { return new SalesmanWindow(*signedIn, parent); });
  registry.add(QStringLiteral("Area File"),
               [signedIn](QWidget* parent) { return new AreaWindow(*signedIn, parent); });
  registry.add(QStringLiteral("Customers Balancess"), [signedIn](QWidget* parent) {
    return new CustomerBalancesWindow(*signedIn, parent);
  });
  // The main window's "Cash Transaction" opens it under the right `cash`.
  registry.add(PaymentsEntryWindow::caption, [windows, signedIn](QWidget* parent) {
    return new PaymentsEntryWindow(*signedIn, *windows, parent);
  });
}

} // namespace veltra::accounts
