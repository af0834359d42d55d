/*
 * Registers the inventory count window and its all-counts search window. It also gives the
 * inventory command a preparation step that readies the count data through the session's data
 * module. Each new count window is wired to the registry, which shows the all-counts window and
 * handles new-item requests.
 */
#include "inventory/ui/count_windows.h"

#include "inventory/inventory_count.h"
#include "inventory/ui/all_counts_window.h"
#include "inventory/ui/count_texts.h"
#include "inventory/ui/count_window.h"
#include "stock/ui/item_hand_off.h"

namespace veltra::stock::ui {

void registerCountWindows(veltra::ui::WindowRegistry& registry,
                          veltra::ui::CommandPreparations& commands, shell::Session& session) {
  registry.add(countTexts::windowName, [&registry, &session](QWidget* main) {
    auto* window = new CountWindow(session, main);
    QObject::connect(window, &CountWindow::newItemWanted, window,
                     [&registry] { askForNewItem(registry, countTexts::itemMark); });
    // An item handed back under the count's item mark is added as a new line of the open count.
    handNewItemsTo(registry, countTexts::itemMark, [window] { window->addItemAsLine(); });
    QObject::connect(window, &CountWindow::allCountsWanted, window, [&registry] {
      registry.show(countTexts::allCountsCaption, veltra::ui::WindowRegistry::Mode::Modeless);
    });
    return window;
  });
  registry.add(countTexts::allCountsCaption,
               [&session](QWidget* main) { return new AllCountsWindow(session, main); });
  commands.setPreparation(shell::CommandId::Inventory, [&session](veltra::ui::Opening&) {
    prepareCountWindow(session.sdata());
  });
}

} // namespace veltra::stock::ui
