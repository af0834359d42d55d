#include "stock/ui/store_windows.h"

#include "accounts/ui/guarded_command.h"
#include "reports/ui/report_preview.h"
#include "shell/ui/messages.h"
#include "stock/store_file.h"
#include "stock/store_reports.h"
#include "stock/transfer_entry.h"
#include "stock/transfer_messages.h"
#include "stock/transfer_record_sets.h"
#include "stock/ui/purchase_list_window.h"
#include "stock/ui/purchase_screen_texts.h"
#include "stock/ui/store_file_window.h"
#include "stock/ui/stores_window.h"
#include "stock/ui/transfer_window.h"

namespace veltra::stock::ui {

namespace {

using Mode = veltra::ui::WindowRegistry::Mode;

void preview(QWidget* window, const std::function<reports::Printable()>& make) {
  accounts::runGuarded(window, [&] {
    const reports::Printable report = make();
    reports::ui::showPreview(report.layout, report.data, window);
  });
}

TransferWindow* makeTransferWindow(veltra::ui::WindowRegistry& registry, shell::Session& session,
                                   QWidget* main) {
  auto* window = new TransferWindow(session, main);
  QObject::connect(window, &TransferWindow::fromStoreWanted, window, [&registry, window] {
    auto* storeFile = registry.window<StoreFileWindow>(messages::storeFileCaption);
    storeFile->pickFor([window] { window->chooseFromStore(); });
    registry.show(messages::storeFileCaption, Mode::Modal);
  });
  QObject::connect(window, &TransferWindow::purchaseListWanted, window, [&registry, window] {
    auto* list = registry.window<PurchaseListWindow>(purchaseTexts::listCaption);
    list->setMode(PurchaseListWindow::itemTransferMode,
                  [window](int purchase) { window->copyPurchase(purchase); });
    registry.show(purchaseTexts::listCaption, Mode::Modal);
  });
  QObject::connect(window, &TransferWindow::printWanted, window, [window, &session](int transfer) {
    preview(window, [&] { return transferReceipt(session.sdata(), transfer); });
  });
  return window;
}

StoreFileWindow* makeStoreFileWindow(shell::Session& session, QWidget* main) {
  auto* window = new StoreFileWindow(session, main);
  QObject::connect(window, &StoreFileWindow::printWanted, window,
                   [window, &session](bool quantity, bool price, bool amount) {
                     const store::RecordSet& list = stores(session.sdata());
                     const QString name = list.isEmpty() ? QString() : list.text(u"name");
                     preview(window, [&] {
                       return storeStockReport(session.sdata(), name, {quantity, price, amount});
                     });
                   });
  return window;
}

} // namespace

void registerStoreWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                          shell::Session& session) {
  registry.add(messages::transferWindowCaption, [&registry, &session](QWidget* main) {
    return makeTransferWindow(registry, session, main);
  });
  registry.add(messages::storeFileCaption,
               [&session](QWidget* main) { return makeStoreFileWindow(session, main); });
  registry.add(messages::storesCaption,
               [&session](QWidget* main) { return new StoresWindow(session, main); });
  // The purchasing screen registers the purchase list too; either serves.
  if (!registry.has(purchaseTexts::listCaption))
    registry.add(purchaseTexts::listCaption,
                 [&session](QWidget* main) { return new PurchaseListWindow(session, main); });
  mainWindow.setPreparation(
      shell::CommandId::TransferItems,
      [&session](shell::MainWindow::Opening&) { prepareTransferScreen(session.sdata()); });
}

void showItemInStores(veltra::ui::WindowRegistry& registry, shell::Session& session, int item) {
  store::RecordSet& rows = storeRows(session.sdata());
  try {
    if (!rows.isOpen())
      rows.open();
    rows.setFilter(itemInStoresFilter(item));
  } catch (const store::Error& error) {
    veltra::ui::showMessage(registry.window(messages::storesCaption), error.message());
    return;
  }
  registry.show(messages::storesCaption, Mode::Modeless);
}

} // namespace veltra::stock::ui
