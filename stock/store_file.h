#pragma once

#include "stock/stock_messages.h"
#include "store/data_module.h"

#include <optional>
#include <utility>
#include <vector>

namespace veltra::stock {

// The operations of the "Store File" window on the shared store list (`Branch`) and store
// rows (`Branch_stock`). Refusals throw store::Refusal with the text the user is shown.

// Opening: the stores and their rows read again, every store row whose quantity is exactly
// 0 deleted, the first store current and its rows shown.
void openStoreFile(store::DataModule& sdata);

// Shows the rows of the current store, those whose name holds `typed` when it is not empty.
void showStoreRows(store::DataModule& sdata, const QString& typed = {});

// "&New" and "Add Store": a new store with the name, made current.
void addStore(store::DataModule& sdata, const QString& name);

// "&Delete": once `confirm` agrees, deletes the current store. Refuses a store that still
// holds rows, whatever their quantities; false when the user cancels or there is none.
bool deleteStore(store::DataModule& sdata, const Confirm& confirm);

// The stores as (number, name), in number order, read afresh: another workstation may have
// added one.
std::vector<std::pair<int, QString>> storesByNumber(store::Connection& main);
// The name of the store with the number; none when there is no such store.
std::optional<QString> storeName(store::Connection& main, int store);

// The rows of one store, those whose name holds `typedName` when it is not empty.
QString storeRowsFilter(int store, const QString& typedName = {});

// The "Stores" view of one item: its rows in every store.
QString itemInStoresFilter(int code);

} // namespace veltra::stock
