#include "stock/ui/stock_windows.h"

#include "stock/item_rules.h"
#include "stock/look_up_lists.h"
#include "stock/store_file_messages.h"
#include "stock/ui/add_new_item_window.h"
#include "stock/ui/categories_window.h"
#include "stock/ui/create_item_window.h"
#include "stock/ui/item_fields_tab.h"
#include "stock/ui/item_history_window.h"
#include "stock/ui/item_search_windows.h"
#include "stock/ui/list_grid_window.h"
#include "stock/ui/stock_captions.h"
#include "stock/ui/stock_window.h"
#include "stock/ui/stores_window.h"

namespace veltra::stock::ui {

namespace {

using Column = veltra::ui::RecordSetModel::Column;

ListGridWindow::Setup manufacturerList() {
  return {captions::manufacturers,
          QStringLiteral("Menufacturer"),
          QStringLiteral("menufacturername"),
          {Column{QStringLiteral("id"), QStringLiteral("Code")},
           Column{QStringLiteral("menufacturername"), QStringLiteral("Manufacture Name"), true}},
          messages::confirmDeleteRow,
          [](store::DataModule& sdata) {
            assignManufacturer(sdata.items(), sdata.recordSet(QStringLiteral("Menufacturer")));
          }};
}

ListGridWindow::Setup unitList() {
  return {captions::units,
          QStringLiteral("Units"),
          QStringLiteral("Name_Arb"),
          {Column{QStringLiteral("Uni_Id"), QStringLiteral("Code")},
           Column{QStringLiteral("Name_Arb"), QStringLiteral("Unit Name"), true}},
          messages::confirmDeleteRow,
          {}};
}

ListGridWindow::Setup colorList() {
  return {captions::colors,
          QStringLiteral("Colors"),
          QStringLiteral("Color"),
          {Column{QStringLiteral("ID"), QStringLiteral("Code")},
           Column{QStringLiteral("Color"), QStringLiteral("Color"), true}},
          messages::confirmDeleteRow,
          {}};
}

ListGridWindow::Setup currencyList() {
  return {captions::currencies,
          QStringLiteral("CurrencyFile"),
          QStringLiteral("CurrencyName"),
          {Column{QStringLiteral("Id"), QStringLiteral("Code")},
           Column{QStringLiteral("CurrencyName"), QStringLiteral("Currency"), true},
           Column{QStringLiteral("Rate"), QStringLiteral("Rate"), true},
           Column{QStringLiteral("Sign"), QStringLiteral("Sign"), true}},
          messages::confirmDeleteRow,
          {}};
}

} // namespace

void registerStockWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session,
                          const ItemAdjusting* adjusting) {
  installItemRules(session.sdata());
  installLookUpListRules(session.sdata());
  registerItemSearchWindows(registry, commands, session);
  veltra::ui::WindowRegistry* windows = &registry;
  shell::Session* signedIn = &session;
  registry.add(messages::storesCaption,
               [signedIn](QWidget* parent) { return new StoresWindow(*signedIn, parent); });
  registry.add(captions::itemHistory,
               [signedIn](QWidget* parent) { return new ItemHistoryWindow(*signedIn, parent); });
  registry.add(captions::stock, [windows, signedIn, adjusting](QWidget* parent) {
    return new StockWindow(*signedIn, *windows, adjusting, parent);
  });
  registry.add(captions::addNewItem, [windows, signedIn](QWidget* parent) {
    return new AddNewItemWindow(*signedIn, *windows, parent);
  });
  registry.add(captions::createItem, [windows, signedIn](QWidget* parent) {
    return new CreateItemWindow(*signedIn, *windows, parent);
  });
  registry.add(captions::categories, [windows, signedIn](QWidget* parent) {
    auto* window = new CategoriesWindow(*signedIn, parent);
    // Picked for the Items window: its item name takes the focus.
    QObject::connect(window, &CategoriesWindow::picked, window, [windows] {
      if (auto* stock = qobject_cast<StockWindow*>(windows->window(captions::stock));
          stock && stock->isVisible())
        stock->itemsTab()->focusItemName();
    });
    return window;
  });
  for (ListGridWindow::Setup (*setup)() : {manufacturerList, unitList, colorList, currencyList})
    registry.add(setup().caption, [signedIn, setup](QWidget* parent) {
      return new ListGridWindow(*signedIn, setup(), parent);
    });

  using shell::CommandId;
  // The main window's commands: "Stock" reads the items again; the lists open plain.
  commands.setPreparation(CommandId::Stock,
                          [signedIn](veltra::ui::Opening&) { signedIn->sdata().items().reopen(); });
  commands.setPreparation(CommandId::Categories, [windows](veltra::ui::Opening&) {
    if (auto* window = windows->window<CategoriesWindow>(captions::categories))
      window->setMode(QString());
  });
  commands.setPreparation(CommandId::ManufactureFile, [windows](veltra::ui::Opening&) {
    if (auto* window = windows->window<ListGridWindow>(captions::manufacturers))
      window->setMode(QString());
  });
}

} // namespace veltra::stock::ui
