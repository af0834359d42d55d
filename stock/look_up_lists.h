#pragma once

#include "stock/stock_messages.h"
#include "store/data_module.h"

#include <QString>

#include <vector>

namespace veltra::stock {

// The small lists an item refers to (categories, manufacturers, units, colours, currencies)
// and how an item takes a row of them.

// Units get the key and number the item windows need when saved without them: the key
// (`Name_Eng`) from the name, the number (`Uni_Id`) one past the largest.
void installLookUpListRules(store::DataModule& sdata);

// Appends a row to a list record set with its name column set, and saves it; the row
// becomes current. A name longer than the column throws store::FieldError.
void addListRow(store::RecordSet& list, const QString& nameField, const QString& name);
// The category chooser's add box: as addListRow() on the categories, refusing a blank name
// with "Please Descript the Catagory".
void addDescribedCategory(store::RecordSet& categories, const QString& name);

// Deletes the current row of a list after `question`; false when cancelled or empty.
bool deleteListRow(store::RecordSet& list, const QString& question, const Confirm& confirm);

// Closing "Categories": saves a pending edit, then refuses while a category has a blank
// name; clears the category filter once it may close.
void closeCategories(store::DataModule& sdata);

// Writes the current category (code and name) or manufacturer (number and name) into the
// current item, which is left being edited.
void assignCategory(store::RecordSet& items, const store::RecordSet& categories);
void assignManufacturer(store::RecordSet& items, const store::RecordSet& manufacturers);

// The units and colours an item can take, in key order.
struct UnitEntry {
  int id = 0;
  QString name;
};
std::vector<UnitEntry> unitList(store::Connection& main);
QStringList colorList(store::Connection& main);
// Gives the current item that unit (`Unit_Id` and `Units`) or colour; left being edited.
void assignUnit(store::RecordSet& items, const UnitEntry& unit);
void assignColor(store::RecordSet& items, const QString& color);

} // namespace veltra::stock
