// Runs a parsed filter two ways: on rows in memory and as a parameterised SQL condition.
// Both follow the same rules, so that a record set may filter either way: NULL never
// matches, texts compare exactly in code-point order, `like` ignores case.
#include "store/filter_expression.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace veltra::store {

QString quoted(const QString& text) {
  QString inner = text;
  // A NUL or another control character, pasted or typed by accident, is no text to look for
  // (and no server takes a NUL).
  inner.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  inner.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

namespace {

using Node = FilterExpression::Node;
using Operator = Node::Operator;

bool isIntegerType(ColumnType type) {
  return type == ColumnType::AutoNumber || type == ColumnType::Integer ||
         type == ColumnType::SmallInteger;
}

bool isTextType(ColumnType type) {
  return type == ColumnType::Text || type == ColumnType::FixedText || type == ColumnType::LongText;
}

bool isDateType(ColumnType type) {
  return type == ColumnType::DateTime || type == ColumnType::Date;
}

bool isIntegerValue(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Bool:
    return true;
  default:
    return false;
  }
}

template <typename T> int order(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Code-point order, as SQLite's binary collation and PostgreSQL's "C" collation compare;
// plain UTF-16 order differs for characters beyond the basic plane.
int compareCodePoints(const QString& a, const QString& b) {
  const QList<uint> left = a.toUcs4();
  const QList<uint> right = b.toUcs4();
  if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end()))
    return -1;
  return left == right ? 0 : 1;
}

std::optional<int> compareNumbers(const QVariant& row, const QVariant& literal) {
  if (isIntegerValue(row) && literal.typeId() == QMetaType::LongLong)
    return order(row.toLongLong(), literal.toLongLong());
  bool ok = false;
  const double value = row.toDouble(&ok);
  if (!ok)
    return std::nullopt;
  return order(value, literal.toDouble());
}

std::optional<bool> yesNoOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString().trimmed().toLower();
    bool numeric = false;
    const double number = text.toDouble(&numeric);
    if (numeric)
      return number != 0;
    if (text == u"true" || text == u"t" || text == u"yes")
      return true;
    if (text == u"false" || text == u"f" || text == u"no")
      return false;
    return std::nullopt;
  }
  return value.toBool();
}

// A moment without time zone, as the databases hold it: the day and the time of day.
struct Moment {
  QDate date;
  QTime time;
  qint64 key() const { return date.toJulianDay() * 86'400'000 + time.msecsSinceStartOfDay(); }
};

std::optional<Moment> momentOf(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::QDateTime: {
    const QDateTime moment = value.toDateTime();
    return Moment{moment.date(), moment.time()};
  }
  case QMetaType::QDate:
    return Moment{value.toDate(), QTime(0, 0)};
  default:
    break;
  }
  // SQLite hands back the ISO text the value was stored as.
  const QString text = value.toString().trimmed();
  const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
  if (!date.isValid())
    return std::nullopt;
  if (text.size() == 10)
    return Moment{date, QTime(0, 0)};
  if (text[10] != u' ' && text[10] != u'T')
    return std::nullopt;
  const QTime time = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
  if (!time.isValid())
    return std::nullopt;
  return Moment{date, time};
}

QString realText(double value) { return QString::number(value, 'g', 15); }

// The text a `like` compares for a value of the column's type.
std::optional<QString> likeTextOf(const QVariant& value, ColumnType type) {
  if (isIntegerType(type) || type == ColumnType::Real) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
      return std::nullopt;
    if (isIntegerType(type) && isIntegerValue(value))
      return QString::number(value.toLongLong());
    return realText(number);
  }
  if (isDateType(type)) {
    const std::optional<Moment> moment = momentOf(value);
    if (!moment)
      return std::nullopt;
    const QString day = moment->date.toString(Qt::ISODate);
    return type == ColumnType::Date
               ? day
               : day + QLatin1Char(' ') + moment->time.toString(QStringLiteral("HH:mm:ss"));
  }
  return value.toString();
}

// `*` stands for any run of characters; everything else is itself, without regard to case.
bool likeMatches(const QString& value, const QString& pattern) {
  const QString text = value.toLower();
  const QStringList parts = pattern.toLower().split(QLatin1Char('*'));
  if (parts.size() == 1)
    return text == parts.first();
  if (!text.startsWith(parts.first()) || text.size() < parts.first().size() + parts.last().size())
    return false;
  qsizetype from = parts.first().size();
  for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
    const qsizetype found = text.indexOf(parts[i], from);
    if (found < 0)
      return false;
    from = found + parts[i].size();
  }
  return text.size() - parts.last().size() >= from && text.endsWith(parts.last());
}

bool holds(Operator op, int ordering) {
  switch (op) {
  case Operator::Equal:
    return ordering == 0;
  case Operator::NotEqual:
    return ordering != 0;
  case Operator::Less:
    return ordering < 0;
  case Operator::LessOrEqual:
    return ordering <= 0;
  case Operator::Greater:
    return ordering > 0;
  case Operator::GreaterOrEqual:
    return ordering >= 0;
  case Operator::Like:
    break;
  }
  return false;
}

bool comparisonHolds(const Node& node, const QVariant& value) {
  if (!value.isValid() || value.isNull())
    return false;
  const ColumnType type = node.column.type;
  if (node.op == Operator::Like) {
    const std::optional<QString> text = likeTextOf(value, type);
    return text && likeMatches(*text, node.value.toString());
  }
  std::optional<int> ordering;
  if (isTextType(type)) {
    QString text = value.toString();
    // PostgreSQL hands back fixed-width texts padded with blanks.
    if (type == ColumnType::FixedText)
      while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    ordering = compareCodePoints(text, node.value.toString());
  } else if (type == ColumnType::YesNo) {
    if (const std::optional<bool> truth = yesNoOf(value))
      ordering = order(*truth, node.value.toBool());
  } else if (isDateType(type)) {
    const std::optional<Moment> moment = momentOf(value);
    const std::optional<Moment> wanted = momentOf(node.value);
    if (moment && wanted)
      ordering = order(moment->key(), wanted->key());
  } else {
    ordering = compareNumbers(value, node.value);
  }
  return ordering && holds(node.op, *ordering);
}

bool evaluate(const Node& node, const std::function<QVariant(const QString& column)>& valueOf) {
  switch (node.kind) {
  case Node::Kind::And:
    return evaluate(*node.left, valueOf) && evaluate(*node.right, valueOf);
  case Node::Kind::Or:
    return evaluate(*node.left, valueOf) || evaluate(*node.right, valueOf);
  case Node::Kind::Comparison:
    break;
  }
  return comparisonHolds(node, valueOf(node.column.name));
}

// A column's SQL as an operand: an expression is parenthesised, so that what follows applies
// to the whole of it.
QString operand(const QString& expression) {
  static const QRegularExpression quotedName(
      QStringLiteral(R"(^"(?:[^"]|"")*"(?:\."(?:[^"]|"")*")?$)"));
  return quotedName.match(expression).hasMatch() ? expression
                                                 : QLatin1Char('(') + expression + QLatin1Char(')');
}

// SQL's own wildcards and the escape character become literal; `*` becomes `%`.
QString sqlLikePattern(const QString& pattern) {
  QString result;
  result.reserve(pattern.size());
  for (const QChar c : pattern) {
    if (c == u'\\' || c == u'%' || c == u'_')
      result += QLatin1Char('\\');
    result += c == u'*' ? QLatin1Char('%') : c;
  }
  return result;
}

// The FTS5 query that finds, by trigram, every row a `like` pattern may match: each run of
// three characters or more between its `*` as a phrase (a string with its quotes doubled).
// The index folds case further than LIKE, so that it finds a few rows more, never fewer.
// A query rather than LIKE on the index: FTS5 leaves a LIKE with ESCAPE to a full scan, and
// reads every candidate's value back from the table to check a LIKE. Empty when the pattern has no
// such run: the index knows nothing shorter.
QString trigramQuery(const QString& pattern) {
  QStringList phrases;
  for (QString run : pattern.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
    if (run.toUcs4().size() < 3)
      continue;
    run.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    phrases << QLatin1Char('"') + run + QLatin1Char('"');
  }
  return phrases.join(QStringLiteral(" AND "));
}

class SqlWriter {
public:
  SqlWriter(SqlEngine engine, QString prefix) : engine_(engine), prefix_(std::move(prefix)) {
    if (prefix_.startsWith(QLatin1Char(':')))
      prefix_.remove(0, 1);
  }

  SqlCondition take(const Node& root) {
    SqlCondition condition;
    condition.sql = write(root);
    condition.parameters = std::move(parameters_);
    return condition;
  }

private:
  bool postgres() const { return engine_ == SqlEngine::PostgreSql; }

  QString write(const Node& node) {
    if (node.kind == Node::Kind::Comparison)
      return node.op == Operator::Like ? like(node) : comparison(node);
    // One after the other, so that the parameters are numbered from left to right.
    const QString left = write(*node.left);
    const QString right = write(*node.right);
    return QStringLiteral("(%1 %2 %3)")
        .arg(left, node.kind == Node::Kind::And ? QStringLiteral("AND") : QStringLiteral("OR"),
             right);
  }

  QString bind(const QVariant& value) {
    const QString name = prefix_ + QString::number(parameters_.size());
    parameters_.insert(name, value);
    return QLatin1Char(':') + name;
  }

  QString like(const Node& node) {
    if (node.column.trigramIndex && !postgres()) {
      const QString query = trigramQuery(node.value.toString());
      if (!query.isEmpty()) {
        // The index narrows the rows; the plain comparison decides, as without it.
        const TrigramIndex& index = *node.column.trigramIndex;
        const QString candidates =
            QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %3 MATCH %4)")
                .arg(index.rowId, SqlDialect::quote(trigramTableName(index.table)),
                     SqlDialect::quote(index.column), bind(query));
        return QStringLiteral("(%1 AND %2)").arg(candidates, plainLike(node));
      }
    }
    return plainLike(node);
  }

  QString plainLike(const Node& node) {
    const QString expression = operand(node.column.sqlExpression);
    const ColumnType type = node.column.type;
    QString text = expression;
    if (type == ColumnType::Real && !postgres())
      // SQLite would write 3.0 where PostgreSQL and the memory rule write 3.
      text = QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE printf('%.15g', %1) END")
                 .arg(expression);
    else if (isDateType(type) && postgres())
      text =
          QStringLiteral("to_char(%1, '%2')")
              .arg(expression, type == ColumnType::Date ? QStringLiteral("YYYY-MM-DD")
                                                        : QStringLiteral("YYYY-MM-DD HH24:MI:SS"));
    else if (!isTextType(type))
      text = QStringLiteral("CAST(%1 AS TEXT)").arg(expression);
    return QStringLiteral("%1 %2 %3 ESCAPE '\\'")
        .arg(text, postgres() ? QStringLiteral("ILIKE") : QStringLiteral("LIKE"),
             bind(sqlLikePattern(node.value.toString())));
  }

  QString comparison(const Node& node) {
    QString left = operand(node.column.sqlExpression);
    const ColumnType type = node.column.type;
    const bool ordering = node.op != Operator::Equal && node.op != Operator::NotEqual;
    if (type == ColumnType::YesNo && !postgres())
      // SQLite may hold any non-zero number for a true value.
      left = QStringLiteral("(%1 <> 0)").arg(left);
    else if (isTextType(type) && ordering && postgres())
      left = QStringLiteral("%1 COLLATE \"C\"").arg(left);
    return QStringLiteral("%1 %2 %3").arg(left, sqlOperator(node.op), parameter(node.value));
  }

  // PostgreSQL infers a parameter's type from the column: 2.5 would be rounded to fit an
  // integer column, and ODBC may send values untyped, so the type is stated.
  QString parameter(const QVariant& value) {
    const QString name = bind(value);
    if (!postgres())
      return name;
    switch (value.typeId()) {
    case QMetaType::LongLong:
      return QStringLiteral("CAST(%1 AS BIGINT)").arg(name);
    case QMetaType::Double:
      return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(name);
    case QMetaType::Bool:
      return QStringLiteral("CAST(%1 AS BOOLEAN)").arg(name);
    case QMetaType::QDate:
      return QStringLiteral("CAST(%1 AS DATE)").arg(name);
    case QMetaType::QDateTime:
      return QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(name);
    default:
      return name;
    }
  }

  static QString sqlOperator(Operator op) {
    switch (op) {
    case Operator::Equal:
      return QStringLiteral("=");
    case Operator::NotEqual:
      return QStringLiteral("<>");
    case Operator::Less:
      return QStringLiteral("<");
    case Operator::LessOrEqual:
      return QStringLiteral("<=");
    case Operator::Greater:
      return QStringLiteral(">");
    case Operator::GreaterOrEqual:
      return QStringLiteral(">=");
    case Operator::Like:
      break;
    }
    return QStringLiteral("LIKE");
  }

  SqlEngine engine_;
  QString prefix_;
  SqlParameters parameters_;
};

} // namespace

FilterExpression::FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;
FilterExpression::~FilterExpression() = default;

bool FilterExpression::isEmpty() const { return !root_; }

const QString& FilterExpression::text() const { return text_; }

bool FilterExpression::matches(
    const std::function<QVariant(const QString& column)>& valueOf) const {
  return !root_ || evaluate(*root_, valueOf);
}

SqlCondition FilterExpression::toSql(SqlEngine engine, const QString& parameterPrefix) const {
  if (!root_)
    return {QStringLiteral("1 = 1"), {}};
  return SqlWriter(engine, parameterPrefix).take(*root_);
}

} // namespace veltra::store
