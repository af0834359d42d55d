#include "stock/item_receipts.h"

#include "stock/item_rules.h"
#include "store/row_locks.h"
#include "store/schema/schema.h"

#include <algorithm>
#include <set>

namespace veltra::stock {

namespace {

// Items per statement: each brings a dozen bound values, well under what every engine takes.
constexpr size_t kItemsPerStatement = 200;

// The item's cost after line `n`, computed from the quantity and cost stored at the moment
// of the update.
QString newCost(const QString& n, bool averageCost) {
  const QString lineCost = realParameter(QStringLiteral("k") + n);
  if (!averageCost)
    return lineCost;
  const QString lineQuantity = realParameter(QStringLiteral("q") + n);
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

// The category each item's first row holds, by item code.
using StoredCategories = std::map<int, QVariant>;

bool sameCategory(const QVariant& stored, const QVariant& received) {
  return stored.isNull() == received.isNull() &&
         (stored.isNull() || stored.toLongLong() == received.toLongLong());
}

// Applies lines of distinct items in one statement; returns the codes of the items found.
// The category id is written only to the items whose category changes: it is indexed, and
// SQLite rewrites an index entry for every row the statement assigns it, changed or not.
std::vector<int> receive(store::Connection& main, const std::vector<const ItemReceipt*>& lines,
                         bool averageCost, const QDateTime& purchased,
                         StoredCategories& categories) {
  const int locationWidth = store::findColumn(*store::findTable(u"Stock"), u"location")->width;
  store::SqlParameters parameters{{QStringLiteral("purchased"), purchased}};
  QStringList codes;
  QString added, cost, salePrice, wholesalePrice, expiry, batch, categoryId, categoryName, location;
  for (const ItemReceipt* line : lines) {
    const QString n = QString::number(codes.size());
    const QString when = QStringLiteral(" WHEN :c%1 THEN ").arg(n);
    codes << QStringLiteral(":c") + n;
    added += when + realParameter(QStringLiteral("a") + n);
    cost += when + newCost(n, averageCost);
    salePrice += when + QStringLiteral(":s") + n;
    wholesalePrice += when + QStringLiteral(":w") + n;
    expiry += when + QStringLiteral(":e") + n;
    batch += when + QStringLiteral(":b") + n;
    if (!sameCategory(categories[line->code], line->categoryId)) {
      categoryId += when + QStringLiteral(":g") + n;
      parameters.insert(QStringLiteral("g") + n, line->categoryId);
      categories[line->code] = line->categoryId;
    }
    categoryName += when + QStringLiteral(":m") + n;
    location += when + QStringLiteral(":l") + n;
    parameters.insert(QStringLiteral("c") + n, line->code);
    parameters.insert(QStringLiteral("a") + n, line->quantity + line->freeQuantity);
    parameters.insert(QStringLiteral("q") + n, line->quantity);
    parameters.insert(QStringLiteral("k") + n, line->cost);
    parameters.insert(QStringLiteral("s") + n, line->salePrice);
    parameters.insert(QStringLiteral("w") + n, line->wholesalePrice);
    parameters.insert(QStringLiteral("e") + n, line->expiry);
    parameters.insert(QStringLiteral("b") + n, line->batch);
    parameters.insert(QStringLiteral("m") + n, line->categoryName);
    parameters.insert(QStringLiteral("l") + n, line->location.toString().left(locationWidth));
  }
  // Each column keeps its own value for a row no line names, which also gives PostgreSQL
  // the column's type for the bound values.
  const auto byItem = [](const QString& whens, const char* column) {
    const QString quoted = store::SqlDialect::quote(std::string_view(column));
    return QStringLiteral(R"(%1 = CASE "Sub_Catagory_id"%2 ELSE %1 END)").arg(quoted, whens);
  };
  QStringList assignments{
      quantityAssignments(QStringLiteral(R"(CASE "Sub_Catagory_id"%1 ELSE 0 END)").arg(added)),
      byItem(cost, "Unit_Prince"),
      byItem(salePrice, "Sales_Price"),
      byItem(wholesalePrice, "wholesaleprice"),
      byItem(expiry, "expirydate"),
      QStringLiteral(R"("Lastpurchasedate" = :purchased)"),
      byItem(batch, "model"),
      byItem(categoryName, "Main_Catagory_Name"),
      byItem(location, "location"),
  };
  if (!categoryId.isEmpty())
    assignments << byItem(categoryId, "Main_Catagory_id");
  const store::QueryResult found = main.query(
      QStringLiteral(
          R"(UPDATE "Stock" SET %1 WHERE "Lineno" IN (SELECT MIN("Lineno") FROM "Stock" )"
          R"(WHERE "Sub_Catagory_id" IN (%2) GROUP BY "Sub_Catagory_id") RETURNING "Sub_Catagory_id")")
          .arg(assignments.join(QStringLiteral(", ")), codes.join(QStringLiteral(", "))),
      parameters);
  std::vector<int> foundCodes;
  for (qsizetype i = 0; i < found.rowCount(); ++i)
    foundCodes.push_back(found.value(i, 0).toInt());
  return foundCodes;
}

// Locks the items in code order, as every posting locks them, and reads the category of
// each one's first row.
StoredCategories lockInCodeOrder(store::Connection& main, const std::vector<ItemReceipt>& lines) {
  std::set<int> distinct;
  for (const ItemReceipt& line : lines)
    distinct.insert(line.code);
  store::SqlParameters parameters;
  QStringList codes;
  for (int code : distinct) {
    const QString name = QStringLiteral("c%1").arg(codes.size());
    codes << QLatin1Char(':') + name;
    parameters.insert(name, code);
  }
  const store::QueryResult rows = main.query(
      QStringLiteral(R"(SELECT "Sub_Catagory_id", "Main_Catagory_id" FROM "Stock" )"
                     R"(WHERE "Sub_Catagory_id" IN (%1) ORDER BY "Sub_Catagory_id", "Lineno")")
              .arg(codes.join(QStringLiteral(", "))) +
          store::lockingClause(main),
      parameters);
  StoredCategories categories;
  for (qsizetype row = 0; row < rows.rowCount(); ++row)
    categories.try_emplace(rows.value(row, 0).toInt(), rows.value(row, 1));
  return categories;
}

} // namespace

std::map<int, double> receiveIntoItems(store::Connection& main,
                                       const std::vector<ItemReceipt>& lines, bool averageCost,
                                       const QDateTime& purchased) {
  std::map<int, double> added;
  if (lines.empty())
    return added;
  StoredCategories categories = lockInCodeOrder(main, lines);
  std::set<int> found;
  for (const std::vector<const ItemReceipt*>& round : inRounds(lines)) {
    for (size_t start = 0; start < round.size(); start += kItemsPerStatement) {
      const std::vector<const ItemReceipt*> chunk(
          round.begin() + qsizetype(start),
          round.begin() + qsizetype(std::min(start + kItemsPerStatement, round.size())));
      for (int code : receive(main, chunk, averageCost, purchased, categories))
        found.insert(code);
    }
  }
  for (const ItemReceipt& line : lines)
    if (found.contains(line.code))
      added[line.code] += line.quantity + line.freeQuantity;
  return added;
}

} // namespace veltra::stock
