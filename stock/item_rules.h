#pragma once

#include "store/connection.h"
#include "store/data_module.h"

#include <QDateTime>

#include <map>
#include <optional>

namespace veltra::stock {

// The shortfall of an item below its minimum level (`LesqtyDef`), kept by the save rule of
// every item row; the item with code 1 is exempt and keeps what it has.
std::optional<double> shortfall(int code, double minimumLevel, double quantity);

// Registers the item save rule on the item record sets.
void installItemRules(store::DataModule& sdata);

// A bound number as a real in item statements on every engine. PostgreSQL types an untyped
// value by what surrounds it: in `CASE ... ELSE 0 END` it would take it for a whole number.
QString realParameter(const QString& name);

// The SET assignments of an item row statement that adds `delta` (SQL, per row) to the stored
// quantity and applies the save rule to the new quantity.
QString quantityAssignments(const QString& delta);

// The save rule's `LesqtyDef` of an item row (unqualified columns) whose quantity becomes
// `quantity` (SQL).
QString shortfallSql(const QString& quantity);

// Adds `delta` to the quantity of the item with that code (the first row with the code),
// applying the save rule, in one statement that adds to the stored value. Returns false
// when no item has the code. `lastSale` also stamps `Lastsalesdate`.
bool addToItemQuantity(store::Connection& main, int code, double delta,
                       std::optional<QDateTime> lastSale = std::nullopt);

// The same for several items at once, each delta by item code, in one statement. The items
// are locked in code order first. Codes without an item are skipped.
void addToItemQuantities(store::Connection& main, const std::map<int, double>& deltaByCode,
                         std::optional<QDateTime> lastSale = std::nullopt);

// Adds to the counted opening balances (`Qty_Enventory`) of the items, each delta by item
// code, on the code's first row. The caller has locked the items.
void addToCountedQuantities(store::Connection& main, const std::map<int, double>& deltaByCode);

} // namespace veltra::stock
