/*
 * Carries out the inventory count window's commands on the shared count header and line record
 * sets. Most commands first save any edit in progress and check that the current count is open
 * (save 0). They then work on the record sets, or run statements on the main connection keyed by
 * the current header's count number. Closing goes through DocumentPosting, which claims the
 * header's flag before taking the lines into stock and committing. Both closing and creating items
 * end by showing the changed item list.
 */
#include "inventory/inventory_count.h"

#include "inventory/inventory_count_messages.h"
#include "inventory/inventory_count_record_sets.h"
#include "posting/document_posting.h"
#include "stock/count_closing.h"
#include "stock/item_filters.h"
#include "store/opened_set.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::stock {

namespace {

using store::RecordSet;

// The count-number field, used to sort and locate headers and as the :count parameter of every
// statement.
const QString kCountNumber = QStringLiteral("Enverntoryid");

// Without an opened, non-empty header set there is no open count, and the commands that need one
// do nothing.
bool hasOpenCount(store::DataModule& sdata) {
  const RecordSet& headers = countHeaders(sdata);
  return headers.isOpen() && !headers.isEmpty() && headers.integer(u"save") == 0;
}

// The trimmed text must be a whole int: " 12 " gives 12, while "12a", "" and values beyond int
// range give nullopt.
std::optional<int> wholeNumber(const QString& typed) {
  bool whole = false;
  const int number = typed.trimmed().toInt(&whole);
  return whole ? std::optional<int>(number) : std::nullopt;
}

// Saves a change in progress to the count and its lines, as a command does before it acts.
void saveCountEdits(store::DataModule& sdata) {
  // Header first, then lines, so that the statements and checks that follow see what was typed.
  for (RecordSet* set : {&countHeaders(sdata), &countLines(sdata)})
    if (set->isEditing())
      set->save();
}

// After a closing the item list shows what it changed, with no filter.
void showChangedItems(store::DataModule& sdata) {
  // A list still being edited is left alone so its change is kept; when a filter is set it is
  // cleared instead of refreshed, so every item shows.
  if (RecordSet& items = sdata.items(); items.isOpen() && !items.isEditing()) {
    if (items.filter().isEmpty())
      items.refresh();
    else
      items.setFilter({});
  }
}

} // namespace

void installInventoryCountRules(store::DataModule& sdata) {
  countHeaders(sdata).onAfterInsert([](RecordSet& header) {
    // Start of today, so the stored time is midnight.
    header.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  });
}

void prepareCountWindow(store::DataModule& sdata) {
  RecordSet& headers = countHeaders(sdata);
  // The sort is set before reopening so that last() lands on the highest count number.
  headers.setSort(kCountNumber);
  headers.reopen();
  countLines(sdata).reopen();
  headers.last();
}

void startCount(store::DataModule& sdata) {
  RecordSet& headers = store::opened(countHeaders(sdata));
  store::opened(countLines(sdata));
  headers.insert();
  // A new count is always open; it is saved at once and read again so it is current.
  headers.setValue(QStringLiteral("save"), 0);
  headers.save();
  headers.refresh();
}

bool countIsClosed(store::DataModule& sdata) {
  const RecordSet& headers = countHeaders(sdata);
  return headers.isOpen() && !headers.isEmpty() && headers.integer(u"save") == 1;
}

bool goToCount(store::DataModule& sdata, const QString& typed) {
  const std::optional<int> number = wholeNumber(typed);
  // Short-circuits: a non-numeric text neither opens the set nor moves it.
  return number && store::opened(countHeaders(sdata)).locate(kCountNumber, *number);
}

QString countItemFilter(const QString& typed, bool partial) {
  if (typed.isEmpty())
    return {};
  // For "tea", partial gives *tea* and otherwise tea*; the text is not trimmed.
  const QString pattern = partial ? u'*' + typed + u'*' : typed + u'*';
  return QStringLiteral("Arabic_Name  like ") + quoted(pattern);
}

bool addItemAsCountLine(store::DataModule& sdata) {
  const RecordSet& item = sdata.items();
  if (!hasOpenCount(sdata) || !item.isOpen() || item.isEmpty())
    return false;
  saveCountEdits(sdata);
  RecordSet& lines = store::opened(countLines(sdata));
  lines.insert();
  // Maps a line field to the item field it copies; the names differ on each side and are used as
  // they stand.
  const auto copy = [&](const char* lineField, const char* itemField) {
    lines.setValue(QString::fromLatin1(lineField), item.value(QString::fromLatin1(itemField)));
  };
  copy("Sub_Catatory_id", "Sub_Catagory_id");
  copy("Description", "Arabic_Name");
  copy("barcode", "Barcode");
  copy("Main_catagory_id", "Main_Catagory_id");
  copy("Main_Catagory_Name", "Main_Catagory_Name");
  // The quantity starts at 0 and is not taken from the item.
  lines.setValue(QStringLiteral("Qty"), 0);
  copy("Cost_Price", "Unit_Prince");
  copy("Sales_Price", "Sales_Price");
  copy("wholesalepeice", "wholesaleprice");
  copy("SalesPrice1", "SalesPrice1");
  copy("SalesPrice2", "SalesPrice2");
  copy("location", "location");
  copy("color", "color");
  copy("unit_id", "Unit_Id");
  lines.save();
  return true;
}

bool findCountLineByBarcode(store::DataModule& sdata, const QString& typed) {
  return store::opened(countLines(sdata)).locate(QStringLiteral("barcode"), typed);
}

bool findCountLineByCode(store::DataModule& sdata, const QString& typed) {
  const std::optional<int> code = wholeNumber(typed);
  return code && store::opened(countLines(sdata)).locate(QStringLiteral("Sub_Catatory_id"), *code);
}

bool deleteCountLine(store::DataModule& sdata, const Confirm& confirm) {
  RecordSet& lines = store::opened(countLines(sdata));
  if (!hasOpenCount(sdata) || lines.isEmpty() || !confirm(messages::confirmDeleteCountLine))
    return false;
  // A line still being added is deleted by dropping it; cancelling moves to another line.
  const bool adding = lines.state() == store::RecordSetState::Inserting;
  // The state is read before cancel, which changes it; for a line still being added, remove is
  // skipped, since after cancel it would delete another line.
  if (lines.isEditing())
    lines.cancel();
  if (!adding)
    lines.remove();
  return true;
}

bool deleteAllCountLines(store::DataModule& sdata, const Confirm& confirm) {
  if (!hasOpenCount(sdata) || !confirm(messages::confirmDeleteAllCountLines))
    return false;
  RecordSet& lines = store::opened(countLines(sdata));
  if (lines.isEditing())
    lines.cancel();
  // One statement, and only while the count is still open: another workstation may have
  // closed it since it was read.
  sdata.markitingAdo().execute(
      QStringLiteral(R"(DELETE FROM "Enventorydetails" WHERE "Enventorymain" = :count AND )"
                     R"(EXISTS (SELECT 1 FROM "Enventorymain" WHERE "Enverntoryid" = :count )"
                     R"(AND COALESCE("save", 0) = 0))"),
      {{QStringLiteral("count"), countHeaders(sdata).value(kCountNumber)}});
  // Lines are re-read so the window shows what is left, including when nothing was deleted because
  // the count was closed meanwhile.
  lines.reopen();
  return true;
}

double countedQuantity(store::DataModule& sdata) {
  const RecordSet& headers = countHeaders(sdata);
  // Without a current count the total is 0 and no query runs.
  if (!headers.isOpen() || headers.isEmpty())
    return 0;
  return store::asNumber(sdata.markitingAdo().scalar(
      QStringLiteral(R"(SELECT SUM("Qty") FROM "Enventorydetails" WHERE "Enventorymain" = :count)"),
      {{QStringLiteral("count"), headers.value(kCountNumber)}}));
}

std::optional<double> stockQuantityOfLine(store::DataModule& sdata) {
  const RecordSet& lines = countLines(sdata);
  if (!lines.isOpen() || lines.isEmpty())
    return std::nullopt;
  // When several stock rows share the code, only the first by Lineno is read.
  const store::QueryResult item = sdata.markitingAdo().query(
      QStringLiteral(
          R"(SELECT "Qty" FROM "Stock" WHERE "Sub_Catagory_id" = :code ORDER BY "Lineno" LIMIT 1)"),
      {{QStringLiteral("code"), lines.integer(u"Sub_Catatory_id")}});
  if (item.isEmpty())
    return std::nullopt;
  return store::asNumber(item.value(0, 0));
}

bool closeCount(store::DataModule& sdata, const Confirm& confirm) {
  saveCountEdits(sdata);
  if (!hasOpenCount(sdata))
    return false;
  RecordSet& headers = countHeaders(sdata);
  // Read once, so the check and the posting use the same number.
  const int count = headers.integer(kCountNumber);
  // A line whose code was emptied would be taken into stock as an item of code 0.
  const store::QueryResult uncoded = sdata.markitingAdo().query(
      QStringLiteral(R"(SELECT COALESCE("Description", '') FROM "Enventorydetails" )"
                     R"(WHERE "Enventorymain" = :count AND COALESCE("Sub_Catatory_id", 0) <= 0 )"
                     R"(ORDER BY "lineno" LIMIT 1)"),
      {{QStringLiteral("count"), count}});
  // Checked before asking, so the user is never asked to close a count that would be refused; the
  // message names the first such line's description.
  if (!uncoded.isEmpty())
    throw store::Refusal(messages::lineWithoutCode.arg(uncoded.value(0, 0).toString()));
  if (!confirm(messages::confirmCloseCount))
    return false;
  posting::DocumentPosting posting(sdata.markitingAdo(),
                                   {messages::countTransactionType, QStringLiteral("Enventorymain"),
                                    kCountNumber, count, QStringLiteral("save")});
  // claim(0, 1, …) asks to move the flag from 0 to 1; a false result is taken as the count being
  // closed already.
  if (!posting.claim(0, 1, {kCountNumber})) {
    // Closed already, here or at another workstation: show it as it now is.
    headers.rereadCurrentRow();
    return false;
  }
  posting.takeCountIntoStock(count);
  // Commit comes only after every line has been taken into stock.
  posting.commit();
  // Re-read so the window shows the count as closed.
  headers.rereadCurrentRow();
  showChangedItems(sdata);
  return true;
}

bool createCountItems(store::DataModule& sdata, const Confirm& confirm) {
  saveCountEdits(sdata);
  const RecordSet& headers = countHeaders(sdata);
  // Unlike the other changing commands, this one needs only a current count, open or closed.
  if (!headers.isOpen() || headers.isEmpty() || !confirm(messages::confirmAddCountItems))
    return false;
  // The items are created inside one transaction, committed after createCountedItems returns.
  store::Transaction transaction(sdata.markitingAdo());
  createCountedItems(sdata.markitingAdo(), headers.integer(kCountNumber));
  transaction.commit();
  showChangedItems(sdata);
  return true;
}

QString allCountsCodeFilter(const QString& typed) {
  // Blank text means no filter; " 42 " gives Sub_Catatory_id = 42, and "4x" throws.
  if (typed.trimmed().isEmpty())
    return {};
  const std::optional<int> code = wholeNumber(typed);
  if (!code)
    throw store::FieldError(QStringLiteral("\"%1\" is not an item code.").arg(typed.trimmed()));
  return QStringLiteral("Sub_Catatory_id = %1").arg(*code);
}

QString allCountsNameFilter(const QString& typed) {
  if (typed.isEmpty())
    return {};
  // The name is always matched anywhere: "tea" becomes a quoted *tea*.
  return QStringLiteral("[Description]  like ") + quoted(u'*' + typed + u'*');
}

} // namespace veltra::stock
