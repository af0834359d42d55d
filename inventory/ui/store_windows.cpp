/*
 * Registers the transfer window and the store file window, adds the purchase list window only when
 * no other screen has registered it, and gives the transfer-items command a preparation step. The
 * factories below connect each window's signals. A picker request from the transfer window first
 * hands the store file or purchase list a callback into that transfer window, then shows that
 * window modally. Print requests from either window build a report and show it in a preview.
 */
#include "inventory/ui/store_windows.h"

#include "inventory/store_reports.h"
#include "inventory/transfer_entry.h"
#include "inventory/transfer_messages.h"
#include "inventory/transfer_record_sets.h"
#include "inventory/ui/transfer_window.h"
#include "purchasing/ui/purchase_list_window.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "stock/store_file.h"
#include "stock/ui/store_file_window.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"
#include "widgets/report_preview.h"

namespace veltra::stock::ui {

namespace {

using Mode = veltra::ui::WindowRegistry::Mode;

// Building the report and showing it both run inside runGuarded, so if make() throws, the preview
// is never reached.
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
    // The store file window is set up as a picker before it is shown, so choosing a store calls
    // back into this transfer window's chooseFromStore.
    auto* storeFile = registry.window<StoreFileWindow>(messages::storeFileCaption);
    storeFile->pickFor([window] { window->chooseFromStore(); });
    registry.show(messages::storeFileCaption, Mode::Modal);
  });
  QObject::connect(window, &TransferWindow::purchaseListWanted, window, [&registry, window] {
    // The list is switched to item-transfer mode with a callback, so picking a purchase copies its
    // lines into this transfer.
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
                     // The report is for the store file's current row; with an empty list the
                     // store name passed is empty.
                     const store::RecordSet& list = stores(session.sdata());
                     const QString name = list.isEmpty() ? QString() : list.text(u"name");
                     preview(window, [&] {
                       return storeStockReport(session.sdata(), name, {quantity, price, amount});
                     });
                   });
  return window;
}

} // namespace

void registerStoreWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session) {
  registry.add(messages::transferWindowCaption, [&registry, &session](QWidget* main) {
    return makeTransferWindow(registry, session, main);
  });
  registry.add(messages::storeFileCaption,
               [&session](QWidget* main) { return makeStoreFileWindow(session, main); });
  // The purchasing screen registers the purchase list too; either serves.
  if (!registry.has(purchaseTexts::listCaption))
    registry.add(purchaseTexts::listCaption,
                 [&session](QWidget* main) { return new PurchaseListWindow(session, main); });
  commands.setPreparation(shell::CommandId::TransferItems, [&session](veltra::ui::Opening&) {
    prepareTransferScreen(session.sdata());
  });
}

} // namespace veltra::stock::ui
