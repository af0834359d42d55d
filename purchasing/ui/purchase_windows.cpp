/*
 * Registers factories that build the purchasing screen, its purchase list and the purchase return
 * window by caption. Each factory wires the new window's request signals to registry actions, so
 * items and suppliers picked or created elsewhere come back to it. It also registers the screen
 * preparations for the main window's Purchasing and PurchaseReturn commands. The lambdas keep
 * references to the registry and the session, which must outlive every window they create.
 */
#include "purchasing/ui/purchase_windows.h"

#include "accounts/party_picker.h"
#include "accounts/ui/party_window_base.h"
#include "purchasing/purchase_entry.h"
#include "purchasing/purchase_return_entry.h"
#include "purchasing/ui/purchase_list_window.h"
#include "purchasing/ui/purchase_return_texts.h"
#include "purchasing/ui/purchase_return_window.h"
#include "purchasing/ui/purchase_screen_texts.h"
#include "purchasing/ui/purchase_window.h"
#include "stock/item_picker.h"
#include "stock/ui/item_hand_off.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/stores_window.h"

namespace veltra::stock::ui {
namespace {

// Shows a window above the purchasing screen, which stays on top itself.
void showAbove(veltra::ui::WindowRegistry& registry, const QString& caption) {
  // The flag is set only while the window is hidden, since changing a visible widget's window
  // flags in Qt hides it; once set it stays for later showings.
  if (QWidget* window = registry.window(caption); window && !window->isVisible())
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
  registry.show(caption, veltra::ui::WindowRegistry::Mode::Modeless);
}

// "Purchase Return", whose supplier is picked in the supplier window ("pur_return").
void registerPurchaseReturnWindow(veltra::ui::WindowRegistry& registry,
                                  veltra::ui::CommandPreparations& commands,
                                  shell::Session& session) {
  // The factory gets the main window and makes it the new window's parent.
  registry.add(returnTexts::caption, [&registry, &session](QWidget* main) {
    auto* window = new PurchaseReturnWindow(session, main);
    QObject::connect(window, &PurchaseReturnWindow::supplierWanted, window, [&registry, window] {
      const QString suppliersCaption = QStringLiteral("Suppliers");
      auto* suppliers = registry.window<accounts::PartyWindowBase>(suppliersCaption);
      // Without a registered "Suppliers" window the request does nothing.
      if (!suppliers)
        return;
      // The action for the purchase-return mode is set before the mode is chosen, so the supplier
      // picked in the modal window reaches this return window's supplierChosen().
      suppliers->picker().setAction(
          accounts::pickerModes::purchaseReturn,
          [window](store::RecordSet& chosen) { window->supplierChosen(chosen); });
      suppliers->picker().setMode(accounts::pickerModes::purchaseReturn);
      registry.show(suppliersCaption, veltra::ui::WindowRegistry::Mode::Modal);
    });
    return window;
  });
  commands.setPreparation(shell::CommandId::PurchaseReturn, [&session](veltra::ui::Opening&) {
    preparePurchaseReturnScreen(session);
  });
}

} // namespace

void registerPurchaseWindows(veltra::ui::WindowRegistry& registry,
                             veltra::ui::CommandPreparations& commands, shell::Session& session) {
  registry.add(purchaseTexts::caption, [&registry, &session](QWidget* main) {
    auto* window = new PurchaseWindow(session, main);
    // On top of the main window.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A new item made from this screen comes back as a line of the open invoice.
    QObject::connect(window, &PurchaseWindow::newItemWanted, window,
                     [&registry] { askForNewItem(registry, purchaseTexts::itemMark); });
    // Items created under this screen's mark and items chosen in the purchase-invoice search below
    // are both added through addItemAsLine(), onto the open invoice.
    handNewItemsTo(registry, purchaseTexts::itemMark, [window] { window->addItemAsLine(); });
    // "Stock List": the item chosen in the item search comes back as a line too.
    QObject::connect(window, &PurchaseWindow::stockListWanted, window,
                     [&registry] { openItemSearch(registry, itemSearchModes::purchaseInvoice); });
    handSearchedItemsTo(registry, itemSearchModes::purchaseInvoice,
                        [window] { window->addItemAsLine(); });
    QObject::connect(window, &PurchaseWindow::historyWanted, window,
                     [&registry](int item, const QString& itemName) {
                       showItemHistory(registry, item, itemName);
                     });
    QObject::connect(
        window, &PurchaseWindow::storesQuantityWanted, window,
        [&registry, &session](int item) { showItemInStores(registry, session, item); });
    // The list is shown modeless above the screen, which itself stays on top.
    QObject::connect(window, &PurchaseWindow::listWanted, window,
                     [&registry] { showAbove(registry, purchaseTexts::listCaption); });
    return window;
  });
  registry.add(purchaseTexts::listCaption,
               [&session](QWidget* main) { return new PurchaseListWindow(session, main); });
  // preparePurchaseScreen() is registered as the Purchasing command's preparation; the Opening it
  // receives is not used.
  commands.setPreparation(shell::CommandId::Purchasing,
                          [&session](veltra::ui::Opening&) { preparePurchaseScreen(session); });
  registerPurchaseReturnWindow(registry, commands, session);
}

} // namespace veltra::stock::ui
