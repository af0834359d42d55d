#include "inventory/transfer_booking.h"

#include "inventory/transfer_messages.h"
#include "inventory/transfer_record_sets.h"
#include "posting/document_posting.h"
#include "stock/store_file.h"
#include "store/field.h"
#include "store/parameter_list.h"

#include <set>

namespace veltra::stock {

namespace {

using store::Connection;
using store::QueryResult;

// What the lines move of one item: the sum of its lines, described by its first line.
struct ItemMove {
  double quantity = 0;
  NewStoreRow row;
};

posting::Document transferDocument(int transfer) {
  return {QStringLiteral("TR"), QStringLiteral("Transfer_Main"), QStringLiteral("Transfer_Main_Id"),
          transfer};
}

// The store's name; refuses a store not chosen or no longer there.
QString chosenStoreName(Connection& main, int store) {
  const std::optional<QString> name = store > 0 ? storeName(main, store) : std::nullopt;
  if (!name)
    throw store::Refusal(messages::selectStoreFirst);
  return *name;
}

// The header columns naming where the goods leave from and go to (0 and no name: the main
// stock).
store::SqlParameters routeColumns(Connection& main, const TransferRoute& route) {
  const int from = takesFromStore(route.kind) ? route.from : 0;
  const int to = bringsToStore(route.kind) ? route.to : 0;
  const QString fromName = takesFromStore(route.kind) ? chosenStoreName(main, from) : QString();
  const QString toName = bringsToStore(route.kind) ? chosenStoreName(main, to) : QString();
  if (from && from == to)
    throw store::Refusal(messages::sameStores);
  return {{QStringLiteral("Fromid"), from},
          {QStringLiteral("Fromname"), fromName},
          {QStringLiteral("Branch_ID"), to},
          {QStringLiteral("Branch_Name"), toName}};
}

// The lines by item code, in code order.
std::map<int, ItemMove> movesOf(Connection& main, int transfer) {
  const QueryResult lines = main.query(
      QStringLiteral(R"(SELECT "Sub_Catagory_id", "Qty", "Sub_Catagory_Name", "Main_Catagory_id", )"
                     R"("purchaseprice", "units_id", "wholesaleprice" FROM "Transfer_Details" )"
                     R"(WHERE "Transfer_Main_Id" = :id ORDER BY "Transfer_Id")"),
      {{QStringLiteral("id"), transfer}});
  if (lines.isEmpty())
    throw store::Refusal(messages::noItemToTransfer);
  std::map<int, ItemMove> moves;
  for (qsizetype i = 0; i < lines.rowCount(); ++i) {
    const int code = lines.value(i, 0).toInt();
    if (store::asNumber(lines.value(i, 1)) <= 0)
      throw store::Refusal(messages::quantityNotAboveNought(lines.value(i, 2).toString()));
    const auto [move, first] = moves.try_emplace(code);
    move->second.quantity += store::asNumber(lines.value(i, 1));
    if (first)
      move->second.row = {code,
                          0,
                          lines.value(i, 2),
                          lines.value(i, 3),
                          lines.value(i, 4),
                          lines.value(i, 5),
                          QVariant(),
                          lines.value(i, 6)};
  }
  return moves;
}

// The barcode of each item in the item list, by code (its first row); an item not in the
// list has none.
std::map<int, QVariant> itemBarcodes(Connection& main, const std::map<int, ItemMove>& moves) {
  store::SqlParameters parameters;
  std::vector<int> codes;
  for (const auto& [code, move] : moves)
    codes.push_back(code);
  const QString codeList = store::parameterList(QStringLiteral("c"), codes, parameters);
  const QueryResult rows = main.query(
      QStringLiteral(R"(SELECT "Sub_Catagory_id", "Barcode" FROM "Stock" WHERE "Lineno" IN )"
                     R"((SELECT MIN("Lineno") FROM "Stock" WHERE "Sub_Catagory_id" IN (%1) )"
                     R"(GROUP BY "Sub_Catagory_id"))")
          .arg(codeList),
      parameters);
  std::map<int, QVariant> barcodes;
  for (qsizetype i = 0; i < rows.rowCount(); ++i)
    barcodes[rows.value(i, 0).toInt()] = rows.value(i, 1);
  return barcodes;
}

// What left the source, by item code.
struct Taken {
  std::map<int, double> quantity;
  std::map<int, int> sourceRows; // rows of the "From" store that gave it
};

// Takes the lines' quantities out of the "From" store (`from`), or out of the main stock
// (`from` 0). A line whose source holds no row of the item moves nothing and is left out.
Taken takeFromSource(posting::DocumentPosting& posting, int from,
                     const std::map<int, ItemMove>& moves,
                     const std::map<int, QVariant>& barcodes) {
  Taken taken;
  std::map<int, double> out;
  for (const auto& [code, move] : moves)
    if (from || barcodes.contains(code))
      out[code] = -move.quantity;
  if (!from) {
    posting.addToStock(out);
    for (const auto& [code, quantity] : out)
      taken.quantity[code] = -quantity;
    return taken;
  }
  for (const StoreRowChange& row : posting.addToStoreStock(from, out)) {
    ++taken.sourceRows[row.code];
    taken.quantity[row.code] = moves.at(row.code).quantity;
  }
  return taken;
}

// Adds the moved quantities to the "To" store: to the rows it has of each item, or in a new
// row carrying the line's data and the item's barcode.
void addToDestinationStore(posting::DocumentPosting& posting, int store,
                           const std::map<int, double>& moved, const std::map<int, ItemMove>& moves,
                           const std::map<int, QVariant>& barcodes) {
  std::set<int> held;
  for (const StoreRowChange& row : posting.addToStoreStock(store, moved))
    held.insert(row.code);
  std::vector<NewStoreRow> added;
  for (const auto& [code, quantity] : moved) {
    if (held.contains(code))
      continue;
    NewStoreRow row = moves.at(code).row;
    row.quantity = quantity;
    if (const auto barcode = barcodes.find(code); barcode != barcodes.end())
      row.barcode = barcode->second;
    added.push_back(std::move(row));
  }
  posting.addStoreRows(store, added);
}

} // namespace

bool takesFromStore(TransferKind kind) { return kind != TransferKind::MainToStore; }
bool bringsToStore(TransferKind kind) { return kind != TransferKind::StoreToMain; }

bool bookTransfer(Connection& main, int transfer, const TransferRoute& route) {
  posting::DocumentPosting posting(main, transferDocument(transfer));
  const store::SqlParameters stores = routeColumns(main, route);
  if (!posting.claim(0, 1, {QStringLiteral("Transfer_Main_Id")}, stores))
    return false;
  const int from = stores.value(QStringLiteral("Fromid")).toInt();
  const int to = stores.value(QStringLiteral("Branch_ID")).toInt();
  main.execute(
      QStringLiteral(R"(UPDATE "Transfer_Details" SET "StoreIdFrom" = :from, )"
                     R"("Branch_ID" = :to, "Branch_Name" = :name WHERE "Transfer_Main_Id" = :id)"),
      {{QStringLiteral("from"), from},
       {QStringLiteral("to"), to},
       {QStringLiteral("name"), stores.value(QStringLiteral("Branch_Name"))},
       {QStringLiteral("id"), transfer}});

  const std::map<int, ItemMove> moves = movesOf(main, transfer);
  std::set<int> codes;
  for (const auto& [code, move] : moves)
    codes.insert(code);
  std::set<int> lockedStores;
  for (int store : {from, to})
    if (store)
      lockedStores.insert(store);
  posting.lockItemsInStores(codes, lockedStores);
  const std::map<int, QVariant> barcodes = itemBarcodes(main, moves);

  const Taken taken = takeFromSource(posting, from, moves, barcodes);
  for (const auto& [code, move] : moves) {
    if (!taken.quantity.contains(code))
      throw store::Refusal(messages::notInSource(
          move.row.name.toString(), stores.value(QStringLiteral("Fromname")).toString()));
    if (!to && !barcodes.contains(code))
      throw store::Refusal(messages::notInItemList(move.row.name.toString()));
  }
  if (to) {
    addToDestinationStore(posting, to, taken.quantity, moves, barcodes);
  } else {
    // Back into the main stock: each store row that gave the quantity adds it.
    std::map<int, double> received;
    for (const auto& [code, quantity] : taken.quantity)
      received[code] = quantity * taken.sourceRows.at(code);
    posting.addToStock(received);
  }
  posting.commit();
  return true;
}

bool saveTransfer(shell::Session& session, const TransferRoute& route, const Confirm& confirm) {
  store::DataModule& sdata = session.sdata();
  store::RecordSet& headers = transferHeaders(sdata);
  store::RecordSet& lines = transferLines(sdata);
  headers.save();
  lines.save();
  if (headers.isEmpty())
    return false;
  const int transfer = headers.integer(u"Transfer_Main_Id");
  const double lineCount = store::asNumber(sdata.markitingAdo().scalar(
      QStringLiteral(R"(SELECT count(*) FROM "Transfer_Details" WHERE "Transfer_Main_Id" = :id)"),
      {{QStringLiteral("id"), transfer}}));
  if (lineCount == 0)
    throw store::Refusal(messages::noItemToTransfer);
  if (headers.integer(u"Save1") == 1 || !confirm(messages::confirmSaveTransfer))
    return false;
  const bool booked = bookTransfer(sdata.markitingAdo(), transfer, route);
  headers.rereadCurrentRow();
  if (!booked)
    return false;
  lines.reopen();
  if (store::RecordSet& items = sdata.items(); items.isOpen() && !items.isEditing())
    items.setFilter(QString());
  if (store::RecordSet& rows = storeRows(sdata); rows.isOpen())
    rows.reopen();
  return true;
}

} // namespace veltra::stock
