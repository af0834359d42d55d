#pragma once

#include "store/connection.h"
#include "store/errors.h"
#include "store/schema/table_definition.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace veltra::store {

// The text as a literal of a filter: wrapped in single quotes, single quotes inside doubled,
// control characters (a NUL, a tab, a line break) left out. Text a user types only ever
// reaches a filter this way, so that it selects and never changes the condition.
QString quoted(const QString& text);

// A filter text that cannot be read; the message names the fault and where it is.
class FilterError : public Error {
public:
  using Error::Error;
};

// A column's trigram index on SQLite (see trigramTableName()); PostgreSQL's needs no naming.
struct TrigramIndex {
  QString table; // the indexed table and column, as the schema spells them
  QString column;
  QString rowId; // how SQL reaches the row id of the filtered row, e.g. `t.rowid`
};

// What a filter needs to know of a column it names.
struct FilterColumn {
  QString name;          // the column's own spelling, as valueOf() is asked for it
  QString sqlExpression; // how SQL reaches it: a quoted column, or an expression
  ColumnType type;
  // Set for a column searched inside its values: a `like` asks the index for the rows that
  // may match before comparing them.
  std::optional<TrigramIndex> trigramIndex = std::nullopt;
};

// Finds a column by the name a filter text uses (compared without regard to case);
// std::nullopt when the record set has no such column.
using FilterColumnResolver = std::function<std::optional<FilterColumn>(QStringView name)>;

// A WHERE condition with its bound values.
struct SqlCondition {
  QString sql;
  SqlParameters parameters;
};

// A parsed filter expression: comparisons of a column with a value, joined by `and`/`or`.
// It is evaluated on rows in memory and compiled to a parameterised SQL condition; both
// select the same rows.
class FilterExpression {
public:
  // Throws FilterError for a malformed text or an unknown column. An empty or blank text
  // gives the empty filter, which selects every row.
  static FilterExpression parse(QStringView text, const FilterColumnResolver& resolve);

  FilterExpression();
  FilterExpression(FilterExpression&&) noexcept;
  FilterExpression& operator=(FilterExpression&&) noexcept;
  ~FilterExpression();

  bool isEmpty() const;
  const QString& text() const;

  // Whether a row passes; valueOf gives the row's value of a column by its FilterColumn::name.
  bool matches(const std::function<QVariant(const QString& column)>& valueOf) const;

  // The condition as SQL for the engine; parameter names start with `parameterPrefix`.
  // The empty filter gives "1 = 1".
  SqlCondition toSql(SqlEngine engine, const QString& parameterPrefix) const;

  struct Node;

private:
  QString text_;
  std::unique_ptr<Node> root_;
};

// The parsed tree, built by parse() and read by matches() and toSql(). A comparison's value
// is already typed to its column: qlonglong or double, bool, QString, QDate or QDateTime;
// for `like` it is the pattern as the user wrote it, `*` included.
struct FilterExpression::Node {
  enum class Kind { And, Or, Comparison };
  enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like };

  Kind kind = Kind::Comparison;
  std::unique_ptr<Node> left; // the operands of And and Or
  std::unique_ptr<Node> right;
  FilterColumn column;
  Operator op = Operator::Equal;
  QVariant value;
};

} // namespace veltra::store
