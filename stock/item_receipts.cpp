#include "stock/item_receipts.h"

#include "stock/item_rules.h"
#include "store/parameter_list.h"
#include "store/row_locks.h"
#include "store/schema/schema.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace veltra::stock {

namespace {

// Items per statement: each brings up to a dozen bound values, well under what every engine takes.
constexpr size_t kItemsPerStatement = 200;

// The item's cost after its line, computed from the quantity and cost stored at the moment
// of the update.
QString newCost(bool averageCost) {
  const QString lineCost = QStringLiteral(R"(r."receipt_cost")");
  if (!averageCost)
    return lineCost;
  const QString lineQuantity = QStringLiteral(R"(r."receipt_bought")");
  // Below one unit in stock the line's cost stands as it is; so it does for a line that
  // brings the stock to exactly nothing, whose average has no meaning.
  return QStringLiteral(
             R"(CASE WHEN COALESCE("Qty", 0) >= 1 AND COALESCE("Qty", 0) + %1 <> 0 THEN )"
             R"((COALESCE("Qty", 0) * COALESCE("Unit_Prince", 0) + %1 * %2) / (COALESCE("Qty", 0) + %1) )"
             R"(ELSE %2 END)")
      .arg(lineQuantity, lineCost);
}

// The lines in rounds: the first line of every item, then the second line of every item
// that has two, and so on, each round in line order. A set statement sees only the values
// stored before it, and the second line of an item must see the first's result (its
// average starts from the first's quantity and cost); an item appears at most once in a
// round, so one statement per round applies it. An invoice that names each item once is
// one statement; items stay locked in code order from before the first.
std::vector<std::vector<const ItemReceipt*>> inRounds(const std::vector<ItemReceipt>& lines) {
  std::vector<std::vector<const ItemReceipt*>> rounds;
  std::map<int, size_t> seen; // lines so far, by item code
  for (const ItemReceipt& line : lines) {
    const size_t round = seen[line.code]++;
    if (round == rounds.size())
      rounds.emplace_back();
    rounds[round].push_back(&line);
  }
  return rounds;
}

// The item columns a line carries into its item as they are.
struct CarriedColumn {
  const char* name;
  QVariant ItemReceipt::*value;
};
constexpr std::array<CarriedColumn, 7> kCarriedColumns{{
    {"Sales_Price", &ItemReceipt::salePrice},
    {"wholesaleprice", &ItemReceipt::wholesalePrice},
    {"expirydate", &ItemReceipt::expiry},
    {"model", &ItemReceipt::batch},
    {"Main_Catagory_id", &ItemReceipt::categoryId},
    {"Main_Catagory_Name", &ItemReceipt::categoryName},
    {"location", &ItemReceipt::location},
}};
using CarriedValues = std::array<QVariant, kCarriedColumns.size()>;

// The carried columns of each item's first row, by item code, as the posting leaves them.
using StoredValues = std::map<int, CarriedValues>;

bool sameValue(const QVariant& stored, const QVariant& received) {
  if (stored.isNull() || received.isNull())
    return stored.isNull() == received.isNull();
  return QVariant::compare(stored, received) == QPartialOrdering::Equivalent;
}

// Applies lines of distinct existing items in one statement.
// A carried column is assigned only for the items whose value changes: a line usually
// carries what its item already holds, and every assignment costs, above all to an
// indexed column, whose index entry SQLite rewrites for each row assigned, changed or not.
void receive(store::Connection& main, const std::vector<const ItemReceipt*>& lines,
             bool averageCost, const QDateTime& purchased, StoredValues& stored) {
  store::SqlParameters parameters{{QStringLiteral("purchased"), purchased}};
  QStringList receipts;
  std::array<QString, kCarriedColumns.size()> carried;
  for (const ItemReceipt* line : lines) {
    const QString n = QString::number(receipts.size());
    receipts << QStringLiteral("(CAST(:c%1 AS INTEGER), %2, %3, %4)")
                    .arg(n, realParameter(QStringLiteral("a") + n),
                         realParameter(QStringLiteral("q") + n),
                         realParameter(QStringLiteral("k") + n));
    parameters.insert(QStringLiteral("c") + n, line->code);
    parameters.insert(QStringLiteral("a") + n, line->quantity + line->freeQuantity);
    parameters.insert(QStringLiteral("q") + n, line->quantity);
    parameters.insert(QStringLiteral("k") + n, line->cost);
    CarriedValues& itemValues = stored[line->code];
    for (size_t column = 0; column < kCarriedColumns.size(); ++column) {
      const QVariant& value = line->*kCarriedColumns[column].value;
      if (sameValue(itemValues[column], value))
        continue;
      const QString parameter = QStringLiteral("v%1_%2").arg(column).arg(n);
      carried[column] += QStringLiteral(" WHEN :c%1 THEN :%2").arg(n, parameter);
      parameters.insert(parameter, value);
      itemValues[column] = value;
    }
  }
  QStringList assignments{
      quantityAssignments(QStringLiteral(R"(r."receipt_added")")),
      QStringLiteral(R"("Unit_Prince" = %1)").arg(newCost(averageCost)),
      QStringLiteral(R"("Lastpurchasedate" = :purchased)"),
  };
  // Each carried column keeps its own value for a row no line changes, which also gives
  // PostgreSQL the column's type for the bound values.
  for (size_t column = 0; column < kCarriedColumns.size(); ++column)
    if (!carried[column].isEmpty())
      assignments << QStringLiteral(R"(%1 = CASE "Sub_Catagory_id"%2 ELSE %1 END)")
                         .arg(store::SqlDialect::quote(kCarriedColumns[column].name),
                              carried[column]);
  // The lines join their items as a table of values, each value bound once, where a CASE
  // per column would name every code again. No RETURNING: the lock read found the items,
  // and on SQLite a returning update costs as much again as the update.
  main.execute(
      QStringLiteral(
          R"(UPDATE "Stock" SET %1 FROM (SELECT column1 AS "receipt_code", column2 AS "receipt_added", )"
          R"(column3 AS "receipt_bought", column4 AS "receipt_cost" FROM (VALUES %2) AS v) AS r )"
          R"(WHERE "Stock"."Lineno" = (SELECT MIN(s."Lineno") FROM "Stock" AS s )"
          R"(WHERE s."Sub_Catagory_id" = r."receipt_code"))")
          .arg(assignments.join(QStringLiteral(", ")), receipts.join(QStringLiteral(", "))),
      parameters);
}

// Locks the items in code order, as every posting locks them, and reads the carried
// columns of each one's first row; items that do not exist are not in the answer.
StoredValues lockInCodeOrder(store::Connection& main, const std::vector<ItemReceipt>& lines) {
  std::set<int> distinct;
  for (const ItemReceipt& line : lines)
    distinct.insert(line.code);
  store::SqlParameters parameters;
  const QString codes = store::parameterList(QStringLiteral("c"), distinct, parameters);
  QStringList columns{QStringLiteral(R"("Sub_Catagory_id")")};
  for (const CarriedColumn& column : kCarriedColumns)
    columns << store::SqlDialect::quote(std::string_view(column.name));
  const store::QueryResult rows =
      main.query(QStringLiteral(R"(SELECT %1 FROM "Stock" WHERE "Sub_Catagory_id" IN (%2) )"
                                R"(ORDER BY "Sub_Catagory_id", "Lineno")")
                         .arg(columns.join(QStringLiteral(", ")), codes) +
                     store::lockingClause(main),
                 parameters);
  StoredValues stored;
  for (qsizetype row = 0; row < rows.rowCount(); ++row) {
    const auto [values, first] = stored.try_emplace(rows.value(row, 0).toInt());
    if (!first)
      continue;
    for (size_t column = 0; column < kCarriedColumns.size(); ++column)
      values->second[column] = rows.value(row, int(column) + 1);
  }
  return stored;
}

// The lines with their location cut to the item column's width, as the item will hold it.
std::vector<ItemReceipt> fittedToItems(std::vector<ItemReceipt> lines) {
  const int locationWidth = store::findColumn(*store::findTable(u"Stock"), u"location")->width;
  for (ItemReceipt& line : lines)
    if (!line.location.isNull())
      line.location = line.location.toString().left(locationWidth);
  return lines;
}

} // namespace

std::map<int, double> receiveIntoItems(store::Connection& main,
                                       const std::vector<ItemReceipt>& lines, bool averageCost,
                                       const QDateTime& purchased) {
  std::map<int, double> added;
  if (lines.empty())
    return added;
  const std::vector<ItemReceipt> fitted = fittedToItems(lines);
  StoredValues stored = lockInCodeOrder(main, fitted);
  // Lines of items that do not exist are skipped; the others' items stay locked until the
  // posting ends, so none can go in between.
  std::vector<ItemReceipt> received;
  std::copy_if(fitted.begin(), fitted.end(), std::back_inserter(received),
               [&stored](const ItemReceipt& line) { return stored.contains(line.code); });
  for (const std::vector<const ItemReceipt*>& round : inRounds(received))
    for (size_t start = 0; start < round.size(); start += kItemsPerStatement)
      receive(main,
              {round.begin() + qsizetype(start),
               round.begin() + qsizetype(std::min(start + kItemsPerStatement, round.size()))},
              averageCost, purchased, stored);
  for (const ItemReceipt& line : received)
    added[line.code] += line.quantity + line.freeQuantity;
  return added;
}

} // namespace veltra::stock
