/*
 * Creates and saves items on the shared item record set. createItem first resets that set (drops
 * any pending edit, clears its filter, reopens it) and reopens the category and manufacturer sets.
 * It then checks the name and barcode and, inside one transaction, saves the new row twice: once
 * to learn its `Lineno`, once to store that number as the code. firstRow supplies the category and
 * manufacturer the new item gets. saveAddedItem and saveItem only check the required texts before
 * saving.
 */
#include "stock/item_creation.h"

#include "stock/stock_messages.h"
#include "store/transaction.h"

namespace veltra::stock {

namespace {

// The first row of a look-up table in key order: its key and name, or nulls when empty.
std::pair<QVariant, QVariant> firstRow(store::Connection& main, const QString& table,
                                       const QString& key, const QString& name) {
  // Ordering by the key and taking one row picks the row with the lowest key.
  const store::QueryResult result =
      main.query(QStringLiteral("SELECT %2, %3 FROM %1 ORDER BY %2 LIMIT 1")
                     .arg(store::SqlDialect::quote(table), store::SqlDialect::quote(key),
                          store::SqlDialect::quote(name)));
  // An empty look-up table gives two null values, which createItem passes on as the item's
  // category or manufacturer.
  if (result.isEmpty())
    return {};
  return {result.value(0, 0), result.value(0, 1)};
}

} // namespace

DuplicateBarcode::DuplicateBarcode(QString existingName)
    : store::Refusal(messages::barcodeExists), existingName_(std::move(existingName)) {}

int createItem(store::DataModule& sdata, const QString& name, const QString& barcode) {
  store::RecordSet& items = sdata.items();
  // Cancelling drops any unsaved edit, so insert() starts clean. Clearing the filter lets locate()
  // below search every item, not only those a search box selected.
  items.cancel();
  items.setFilter(QString());
  items.reopen();
  sdata.recordSet(QStringLiteral("Main_Catagory")).reopen();
  sdata.recordSet(QStringLiteral("Menufacturer")).reopen();

  if (name.trimmed().isEmpty())
    throw store::Refusal(messages::enterItemName);
  const QString typedBarcode = barcode.trimmed();
  // An empty barcode skips the check. locate() moves the cursor onto the match, which is why
  // DuplicateBarcode reads the name from the current row.
  if (!typedBarcode.isEmpty() && items.locate(QStringLiteral("Barcode"), typedBarcode))
    throw DuplicateBarcode(items.text(u"Sub_Catagory_Name"));

  store::Connection& main = sdata.markitingAdo();
  const auto [categoryId, categoryName] =
      firstRow(main, QStringLiteral("Main_Catagory"), QStringLiteral("Main_Catagory_Id"),
               QStringLiteral("Name_Arabic"));
  const auto [makerId, makerName] =
      firstRow(main, QStringLiteral("Menufacturer"), QStringLiteral("id"),
               QStringLiteral("menufacturername"));
  // The row's number is known only once it is stored; the whole creation is one unit of work.
  store::Transaction transaction(main);
  try {
    items.insert();
    items.setValue(QStringLiteral("Arabic_Name"), name);
    items.setValue(QStringLiteral("Main_Catagory_id"), categoryId);
    items.setValue(QStringLiteral("Main_Catagory_Name"), categoryName);
    items.setValue(QStringLiteral("menufacturer_id"), makerId);
    items.setValue(QStringLiteral("menufacturer_name"), makerName);
    // The first save gives the row its `Lineno`. The edit then writes it as the code and, for
    // example, for `Lineno` 57 with no typed barcode, sets Barcode to "57".
    items.save();
    const int code = items.integer(u"Lineno");
    items.edit();
    items.setValue(QStringLiteral("Sub_Catagory_id"), code);
    items.setValue(QStringLiteral("Barcode"),
                   typedBarcode.isEmpty() ? QString::number(code) : typedBarcode);
    items.save();
    transaction.commit();
    return code;
  } catch (...) {
    items.cancel();
    throw;
  }
}

void saveAddedItem(store::RecordSet& items) {
  // The category is checked before the name, so a row missing both reports the category.
  if (items.text(u"Main_Catagory_Name").trimmed().isEmpty())
    throw store::Refusal(messages::enterItemType);
  if (items.text(u"Arabic_Name").trimmed().isEmpty())
    throw store::Refusal(messages::enterItemNameToSave);
  items.save();
}

void saveItem(store::RecordSet& items) {
  if (items.text(u"Arabic_Name").trimmed().isEmpty())
    throw store::Refusal(messages::itemNameRequired);
  items.save();
}

} // namespace veltra::stock
