#include "stock/ui/purchase_windows.h"

#include "accounts/party_picker.h"
#include "accounts/ui/party_window_base.h"
#include "stock/item_picker.h"
#include "stock/purchase_entry.h"
#include "stock/purchase_return_entry.h"
#include "stock/ui/item_hand_off.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/purchase_list_window.h"
#include "stock/ui/purchase_return_texts.h"
#include "stock/ui/purchase_return_window.h"
#include "stock/ui/purchase_screen_texts.h"
#include "stock/ui/purchase_window.h"
#include "stock/ui/store_windows.h"

namespace veltra::stock::ui {
namespace {

// Shows a window above the purchasing screen, which stays on top itself.
void showAbove(veltra::ui::WindowRegistry& registry, const QString& caption) {
  if (QWidget* window = registry.window(caption); window && !window->isVisible())
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
  registry.show(caption, veltra::ui::WindowRegistry::Mode::Modeless);
}

// "Purchase Return", whose supplier is picked in the supplier window ("pur_return").
void registerPurchaseReturnWindow(veltra::ui::WindowRegistry& registry,
                                  shell::MainWindow& mainWindow, shell::Session& session) {
  registry.add(returnTexts::caption, [&registry, &session](QWidget* main) {
    auto* window = new PurchaseReturnWindow(session, main);
    QObject::connect(window, &PurchaseReturnWindow::supplierWanted, window, [&registry, window] {
      const QString suppliersCaption = QStringLiteral("Suppliers");
      auto* suppliers = registry.window<accounts::PartyWindowBase>(suppliersCaption);
      if (!suppliers)
        return;
      suppliers->picker().setAction(
          accounts::pickerModes::purchaseReturn,
          [window](store::RecordSet& chosen) { window->supplierChosen(chosen); });
      suppliers->picker().setMode(accounts::pickerModes::purchaseReturn);
      registry.show(suppliersCaption, veltra::ui::WindowRegistry::Mode::Modal);
    });
    return window;
  });
  mainWindow.setPreparation(
      shell::CommandId::PurchaseReturn,
      [&session](shell::MainWindow::Opening&) { preparePurchaseReturnScreen(session); });
}

} // namespace

void registerPurchaseWindows(veltra::ui::WindowRegistry& registry, shell::MainWindow& mainWindow,
                             shell::Session& session) {
  registry.add(purchaseTexts::caption, [&registry, &session](QWidget* main) {
    auto* window = new PurchaseWindow(session, main);
    // On top of the main window.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A new item made from this screen comes back as a line of the open invoice.
    QObject::connect(window, &PurchaseWindow::newItemWanted, window,
                     [&registry] { askForNewItem(registry, purchaseTexts::itemMark); });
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
    QObject::connect(window, &PurchaseWindow::listWanted, window,
                     [&registry] { showAbove(registry, purchaseTexts::listCaption); });
    return window;
  });
  registry.add(purchaseTexts::listCaption,
               [&session](QWidget* main) { return new PurchaseListWindow(session, main); });
  mainWindow.setPreparation(shell::CommandId::Purchasing, [&session](shell::MainWindow::Opening&) {
    preparePurchaseScreen(session);
  });
  registerPurchaseReturnWindow(registry, mainWindow, session);
}

} // namespace veltra::stock::ui
