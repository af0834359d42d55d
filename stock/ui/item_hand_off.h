#pragma once

#include "widgets/window_registry.h"

#include <QString>

#include <functional>

namespace veltra::stock::ui {

// The item hand-off of the document screens: a screen asks for a new item under its caller
// mark ("Sal", "Pur"), and the item made comes back to it through the hand-off it registered
// for that mark.

// Opens "Creat New Item" modally, above the asking screen (which stays on top itself).
void askForNewItem(veltra::ui::WindowRegistry& registry, const QString& mark);
// What the screen of `mark` does with the saved item, the current row of the shared item list.
void handNewItemsTo(veltra::ui::WindowRegistry& registry, const QString& mark,
                    std::function<void()> handOff);

// The item history window on the item's purchases and sales, above the asking screen.
void showItemHistory(veltra::ui::WindowRegistry& registry, int item, const QString& itemName);

} // namespace veltra::stock::ui
