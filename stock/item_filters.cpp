/*
 * Builds filters in the record set's own syntax from typed text and applies them to item record
 * sets. A typed text is placed between '*' wildcards inside quoted(). A record-set filter can also
 * be turned into an SQL condition through the set's column resolver, which is how itemTotals sums
 * on the database. Also formats totals and builds the item history filters.
 */
#include "stock/item_filters.h"

#include "store/filter_expression.h"

#include <QLocale>

namespace veltra::stock {

QString itemNameFilter(const QString& typed) {
  if (typed.isEmpty())
    return {};
  // The text is not trimmed here, so spaces typed around it stay part of the searched value, as in
  // quoted("* tea*").
  return QStringLiteral("[Arabic_Name]  like ") +
         quoted(QLatin1Char('*') + typed + QLatin1Char('*'));
}

QString itemCodeFilter(const QString& typed) {
  const QString code = typed.trimmed();
  if (code.isEmpty())
    return {};
  // toInt only checks the text; the trimmed text itself goes into the filter. For example, " 42 "
  // gives "Sub_Catagory_id = 42". Anything that is not a whole number throws, so the text is never
  // inserted unquoted.
  bool whole = false;
  code.toInt(&whole);
  if (!whole)
    throw store::FieldError(QStringLiteral("\"%1\" is not an item code.").arg(code));
  return QStringLiteral("Sub_Catagory_id = ") + code;
}

std::optional<QString> itemWordsFilter(const QString& typed) {
  // SkipEmptyParts ignores runs of spaces. For example, "red  tea" gives two LIKE terms joined by
  // " and ", so both words must appear, in any order. An all-space text gives nullopt.
  const QStringList words = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty())
    return std::nullopt;
  QStringList terms;
  for (const QString& word : words)
    terms << QStringLiteral("Arabic_Name LIKE ") +
                 quoted(QLatin1Char('*') + word + QLatin1Char('*'));
  return terms.join(QStringLiteral(" and "));
}

QString categoryNameFilter(const QString& typed) {
  if (typed.isEmpty())
    return {};
  return QStringLiteral("Name_Arabic  like ") + quoted(QLatin1Char('*') + typed + QLatin1Char('*'));
}

QString manufacturerNameFilter(const QString& typed) {
  if (typed.isEmpty())
    return {};
  return QStringLiteral("menufacturername  like ") +
         quoted(QLatin1Char('*') + typed + QLatin1Char('*'));
}

void filterItemsByName(store::RecordSet& items, const QString& typed) {
  items.setFilter(itemNameFilter(typed));
}

void filterItemsByCode(store::RecordSet& items, const QString& typed) {
  items.setFilter(itemCodeFilter(typed));
}

bool filterItemsByWords(store::RecordSet& items, const QString& typed) {
  const std::optional<QString> filter = itemWordsFilter(typed);
  if (!filter)
    return false;
  items.setFilter(*filter);
  return true;
}

store::SqlCondition itemFilterCondition(store::Connection& main, const store::RecordSet& items,
                                        const QString& filter) {
  const store::FilterColumnResolver resolve = items.filterResolver();
  const store::FilterExpression expression = store::FilterExpression::parse(
      filter, [&resolve](QStringView name) -> std::optional<store::FilterColumn> {
        std::optional<store::FilterColumn> column = resolve(name);
        // A column the resolver knows but that has no SQL expression is refused with FilterError,
        // not left out of the condition.
        if (column && column->sqlExpression.isEmpty())
          throw store::FilterError(
              QStringLiteral("%1 cannot be read by the database.").arg(column->name));
        return column;
      });
  return expression.toSql(main.engine(), QStringLiteral("f"));
}

// A condition that is always true and has no parameters, so it can fill any `%1` slot that takes a
// condition.
store::SqlCondition everyItem() { return {QStringLiteral("1 = 1"), {}}; }

store::QueryResult itemRowsByName(store::Connection& main, const store::SqlCondition& items) {
  return main.query(QStringLiteral(R"(SELECT t.* FROM "Stock" t WHERE %1 ORDER BY t."Arabic_Name")")
                        .arg(items.sql),
                    items.parameters);
}

ItemTotals itemTotals(store::Connection& main, const store::RecordSet& items,
                      const QString& filter) {
  const store::SqlCondition condition = itemFilterCondition(main, items, filter);
  // COALESCE counts a null `Qty` or `Unit_Prince` as 0. For example, 3 units at cost 2.5 add 3 to
  // the quantity and 7.5 to the value; an item with no cost adds only its quantity.
  const store::QueryResult result = main.query(
      QStringLiteral(
          R"(SELECT SUM(COALESCE(t."Qty", 0)), SUM(COALESCE(t."Qty", 0) * COALESCE(t."Unit_Prince", 0)) )"
          R"(FROM "Stock" t WHERE %1)")
          .arg(condition.sql),
      condition.parameters);
  return {store::asNumber(result.value(0, 0)), store::asNumber(result.value(0, 1))};
}

QString formatTotal(double amount) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // Since -0.0 == 0, a negative zero becomes 0.0 and never shows as "-0.00". The US English locale
  // gives "," for thousands and "." for decimals.
  return english.toString(amount == 0 ? 0.0 : amount, 'f', 2);
}

QString itemHistoryFilter(int item) { return QStringLiteral("SUB_CATAGORY_ID = %1").arg(item); }

QString itemSalesFilter(int item, const QString& customerTyped) {
  const QString ofItem = itemHistoryFilter(item);
  if (customerTyped.isEmpty())
    return ofItem;
  // For example, item 12 with "abc" gives `Costumer_Name  like quoted("*abc*") and SUB_CATAGORY_ID
  // = 12`.
  return QStringLiteral("Costumer_Name  like ") + quoted(u'*' + customerTyped + u'*') +
         QStringLiteral(" and ") + ofItem;
}

} // namespace veltra::stock
