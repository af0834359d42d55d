/*
 * Registers window factories by caption and, for the three statement menus, preparation steps
 * keyed by command that act on a window the registry can already return. Each factory builds a new
 * window on the session whenever the registry calls it.
 */
#include "accounts/ui/account_windows.h"

#include "accounts/party_totals.h"
#include "accounts/ui/area_window.h"
#include "accounts/ui/customer_balances_window.h"
#include "accounts/ui/customer_statement_window.h"
#include "accounts/ui/customers_window.h"
#include "accounts/ui/day_book_window.h"
#include "accounts/ui/full_statement_window.h"
#include "accounts/ui/salesman_window.h"
#include "accounts/ui/supplier_statement_window.h"
#include "accounts/ui/suppliers_window.h"

namespace veltra::accounts {

namespace {

// The statement menus open on today (the full statement on the last 30 days); the supplier
// menu rebuilds the supplier totals first; the day book refreshes itself as it shows.
void registerStatementWindows(ui::WindowRegistry& registry,
                              veltra::ui::CommandPreparations& commands, shell::Session& session) {
  // The lambdas keep these pointers and dereference them whenever a window is built or a command
  // runs, so the registry and the session must outlive both.
  ui::WindowRegistry* windows = &registry;
  shell::Session* signedIn = &session;
  registry.add(CustomerStatementWindow::caption, [signedIn](QWidget* parent) {
    return new CustomerStatementWindow(*signedIn, parent);
  });
  registry.add(SupplierStatementWindow::caption, [signedIn](QWidget* parent) {
    return new SupplierStatementWindow(*signedIn, parent);
  });
  registry.add(FullStatementWindow::caption,
               [signedIn](QWidget* parent) { return new FullStatementWindow(*signedIn, parent); });
  registry.add(DayBookWindow::caption,
               [signedIn](QWidget* parent) { return new DayBookWindow(*signedIn, parent); });
  using shell::CommandId;
  // Nothing happens when the registry returns no full statement window; otherwise that window's
  // dates are set to the last month.
  commands.setPreparation(CommandId::FullStatement, [windows](veltra::ui::Opening&) {
    if (auto* window = windows->window<FullStatementWindow>(FullStatementWindow::caption))
      window->setLastMonth();
  });
  commands.setPreparation(CommandId::CustomerStatement, [windows](veltra::ui::Opening&) {
    if (auto* window = windows->window<CustomerStatementWindow>(CustomerStatementWindow::caption))
      window->periodFields()->setToday();
  });
  // The supplier totals are rebuilt on every run of this command, whether or not a statement
  // window exists yet.
  commands.setPreparation(CommandId::SupplierStatement, [windows, signedIn](veltra::ui::Opening&) {
    store::recomputeSupplierTotals(signedIn->sdata());
    if (auto* window = windows->window<SupplierStatementWindow>(SupplierStatementWindow::caption))
      window->periodFields()->setToday();
  });
}

} // namespace

void registerAccountWindows(ui::WindowRegistry& registry, veltra::ui::CommandPreparations& commands,
                            shell::Session& session) {
  // The menu commands of these windows only open them; the balance list rebuilds the
  // totals itself each time it shows.
  ui::WindowRegistry* windows = &registry;
  shell::Session* signedIn = &session;
  // Unlike the other windows, the Customers and Suppliers windows are given the registry as well
  // as the session.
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
  // The statement windows and their command preparations are added after the account windows.
  registerStatementWindows(registry, commands, session);
}

} // namespace veltra::accounts
