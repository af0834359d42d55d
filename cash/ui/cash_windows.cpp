#include "cash/ui/cash_windows.h"

#include "cash/ui/payments_entry_window.h"

namespace veltra::accounts {

void registerCashWindows(ui::WindowRegistry& registry, shell::Session& session) {
  ui::WindowRegistry* windows = &registry;
  shell::Session* signedIn = &session;
  // The main window's "Cash Transaction" opens it under the right `cash`.
  registry.add(PaymentsEntryWindow::caption, [windows, signedIn](QWidget* parent) {
    return new PaymentsEntryWindow(*signedIn, *windows, parent);
  });
}

} // namespace veltra::accounts
