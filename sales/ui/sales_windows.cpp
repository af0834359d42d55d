/*
 * Registers a factory with the window registry for each sales-area window (invoice screen, point
 * of sale, sales search, sales return and its search, profit update) and sets the command
 * preparations that run before the shell opens a window. Each factory builds its window on the
 * main window and connects the window's request signals to other registered windows through the
 * registry, so the screens never hold each other directly. The "Sales" preparation chooses between
 * the point-of-sale screen and the invoice screen from the stored settings. Every lambda captures
 * the registry and the session by reference, so both must outlive the windows built from them.
 */
#include "sales/ui/sales_windows.h"

#include "sales/invoice_entry.h"
#include "sales/pos_sale.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_return_entry.h"
#include "sales/sales_rules.h"
#include "sales/ui/pos_texts.h"
#include "sales/ui/pos_window.h"
#include "sales/ui/sales_return_search_window.h"
#include "sales/ui/sales_return_texts.h"
#include "sales/ui/sales_return_window.h"
#include "sales/ui/sales_screen_messages.h"
#include "sales/ui/sales_search_window.h"
#include "sales/ui/sales_window.h"
#include "sales/ui/update_profit_window.h"
#include "stock/item_picker.h"
#include "stock/ui/item_hand_off.h"
#include "stock/ui/item_history_window.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/stock_captions.h"
#include "stock/ui/stores_window.h"
#include "widgets/guarded_command.h"
#include "widgets/messages.h"

namespace veltra::sales::ui {

// Headers and lines are reopened first so the station filter then applies to fresh rows. A new
// invoice is started only when that filter leaves no header, so a station's first visit opens on
// an empty invoice rather than on nothing.
void prepareSalesWindow(shell::Session& session) {
  store::DataModule& sdata = session.sdata();
  salesHeaders(sdata).reopen();
  salesLines(sdata).reopen();
  store::RecordSet& items = sdata.items();
  if (!items.isOpen())
    items.open();
  // An empty filter clears any item filter left behind, such as the one showItem sets, so entry
  // works over all items.
  items.setFilter({});
  filterHeadersToStation(session);
  if (salesHeaders(sdata).isEmpty())
    startNewInvoice(session);
}

namespace {

// The caller mark of the item windows for this screen.
const QString salesMark = QStringLiteral("Sal");

// A window above the sales window (which stays on top itself), until it is closed.
void showAbove(veltra::ui::WindowRegistry& registry, const QString& caption) {
  // Does nothing when no window is registered under the caption. The stays-on-top flag is set
  // before the modal show so the window is not hidden behind the sales window, which stays on top
  // itself.
  if (QWidget* window = registry.window(caption)) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    registry.show(caption, veltra::ui::WindowRegistry::Mode::Modal);
  }
}

// The Items window on one item.
void showItem(veltra::ui::WindowRegistry& registry, shell::Session& session, int item) {
  // Without a registered Items window the shared item filter is left untouched.
  if (!registry.has(stock::ui::captions::stock))
    return;
  // Filters the shared item record set to the one id, and the Items window shows that set. The
  // filter remains until someone clears it, for example prepareSalesWindow or the Sales Return
  // preparation.
  session.sdata().items().setFilter(QStringLiteral("Sub_Catagory_id = %1").arg(item));
  showAbove(registry, stock::ui::captions::stock);
}

// The sales return window and its search window.
void registerSalesReturnWindows(veltra::ui::WindowRegistry& registry,
                                veltra::ui::CommandPreparations& commands,
                                shell::Session& session) {
  registry.add(returnTexts::caption, [&registry, &session](QWidget* main) {
    auto* window = new SalesReturnWindow(session, main);
    // The return window reuses the sales search window, switched to return mode before it is
    // shown.
    QObject::connect(window, &SalesReturnWindow::salesSearchWanted, window, [&registry] {
      if (auto* search = registry.window<SalesSearchWindow>(texts::salesSearchCaption)) {
        search->setReturnMode(true);
        showAbove(registry, texts::salesSearchCaption);
      }
    });
    QObject::connect(window, &SalesReturnWindow::searchWanted, window, [&registry] {
      registry.show(returnTexts::searchCaption, veltra::ui::WindowRegistry::Mode::Modal);
    });
    return window;
  });
  registry.add(returnTexts::searchCaption,
               [&session](QWidget* main) { return new SalesReturnSearchWindow(session, main); });
  // The Sales Return preparation prepares the return data, then opens the item list if it is
  // closed and clears its filter, as the Sales preparation does.
  commands.setPreparation(shell::CommandId::SalesReturn, [&session](veltra::ui::Opening&) {
    prepareSalesReturns(session);
    store::RecordSet& items = session.sdata().items();
    if (!items.isOpen())
      items.open();
    items.setFilter({});
  });
}

// The point-of-sale screen, on top of the main window like the sales window.
void registerPointOfSale(veltra::ui::WindowRegistry& registry, shell::Session& session) {
  registry.add(pos_texts::caption, [&registry, &session](QWidget* main) {
    auto* window = new PosWindow(session, main);
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    QObject::connect(window, &PosWindow::invoiceSearchWanted, window,
                     [&registry] { showAbove(registry, texts::salesSearchCaption); });
    QObject::connect(window, &PosWindow::itemWanted, window,
                     [window, &registry, &session](int item) {
                       // The filtering in showItem runs through runGuarded with the point-of-sale
                       // window as owner, rather than directly in the slot.
                       accounts::runGuarded(window, [&] { showItem(registry, session, item); });
                     });
    QObject::connect(window, &PosWindow::itemSearchWanted, window,
                     [&registry](const QString& text) {
                       stock::ui::openItemSearch(registry, stock::itemSearchModes::pointOfSale,
                                                 text);
                     });
    // Items picked in the point-of-sale search mode come back to this window as the id in the
    // current row of the item record set at hand-off time.
    stock::ui::handSearchedItemsTo(registry, stock::itemSearchModes::pointOfSale,
                                   [window, &session] {
                                     window->addItem(
                                         session.sdata().items().integer(u"Sub_Catagory_id"));
                                   });
    return window;
  });
}

} // namespace

void registerSalesWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session) {
  registry.add(texts::caption, [&registry, &session](QWidget* main) {
    auto* window = new SalesWindow(session, main);
    // On top of the main window.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A store error raised while filtering the items is shown over the sales window instead of
    // escaping the Qt slot.
    QObject::connect(window, &SalesWindow::itemWanted, window,
                     [window, &registry, &session](int item) {
                       try {
                         showItem(registry, session, item);
                       } catch (const store::Error& error) {
                         veltra::ui::showMessage(window, error.message());
                       }
                     });
    // A new item made from this screen comes back as a line of the open invoice.
    QObject::connect(window, &SalesWindow::newItemWanted, window,
                     [&registry] { stock::ui::askForNewItem(registry, salesMark); });
    // The hand-off is keyed by salesMark, so only new items requested from this screen come back
    // here as lines.
    stock::ui::handNewItemsTo(registry, salesMark, [window] { window->addItemAsLine(); });
    // "Stock List": the item chosen in the item search comes back as a line too.
    QObject::connect(window, &SalesWindow::stockListWanted, window, [&registry] {
      stock::ui::openItemSearch(registry, stock::itemSearchModes::salesInvoice);
    });
    // The salesInvoice search mode is separate from the pointOfSale mode, so each screen receives
    // only the items picked from its own search.
    stock::ui::handSearchedItemsTo(registry, stock::itemSearchModes::salesInvoice,
                                   [window] { window->addItemAsLine(); });
    QObject::connect(
        window, &SalesWindow::storesQuantityWanted, window,
        [&registry, &session](int item) { stock::ui::showItemInStores(registry, session, item); });
    QObject::connect(window, &SalesWindow::historyWanted, window,
                     [&registry](int item, const QString& itemName, const QString& salesFilter) {
                       // When no history window is registered, the request is dropped. Otherwise
                       // the window is loaded with the item and filter before it is shown, so it
                       // opens on that item.
                       if (auto* history = registry.window<stock::ui::ItemHistoryWindow>(
                               stock::ui::captions::itemHistory)) {
                         history->showItem(item, itemName, salesFilter);
                         showAbove(registry, stock::ui::captions::itemHistory);
                       }
                     });
    QObject::connect(window, &SalesWindow::invoiceSearchWanted, window,
                     [&registry] { showAbove(registry, texts::salesSearchCaption); });
    return window;
  });
  registerPointOfSale(registry, session);
  registry.add(texts::salesSearchCaption,
               [&session](QWidget* main) { return new SalesSearchWindow(session, main); });
  // When the pointOfSale setting is on, the opening is redirected to the point-of-sale caption,
  // and the invoice screen's record sets are not prepared.
  commands.setPreparation(shell::CommandId::Sales, [&session](veltra::ui::Opening& opening) {
    if (SalesSettings::read(session.sdata()).pointOfSale) {
      preparePointOfSale(session);
      opening.window = pos_texts::caption;
      return;
    }
    prepareSalesWindow(session);
  });
  registerSalesReturnWindows(registry, commands, session);
  registry.add(updateProfitCaption,
               [&session](QWidget* main) { return new UpdateProfitWindow(session, main); });
  // Calls startToday on the update profit window registered just above, before it opens.
  commands.setPreparation(shell::CommandId::UpdateProfit, [&registry](veltra::ui::Opening&) {
    registry.window<UpdateProfitWindow>(updateProfitCaption)->startToday();
  });
}

} // namespace veltra::sales::ui
