// Reads the filter texts users wrote in the old system: comparisons joined by `and`/`or`,
// with Access's bare like-patterns and dd/mm/yyyy dates, each value typed to its column.
#include "store/filter_expression.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace veltra::store {

namespace {

using Node = FilterExpression::Node;
using Operator = Node::Operator;

enum class LiteralKind { Number, Text, Word, Date, Boolean };

// A value as the text wrote it, before it is typed to its column.
struct Literal {
  LiteralKind kind = LiteralKind::Word;
  QString text; // without the quotes of a quoted text
  qsizetype position = 0;
  QDate date;
  bool truth = false;
};

bool isBlank(QChar c) { return c.isSpace(); }

bool isIdentifierStart(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isIdentifierChar(QChar c) { return isIdentifierStart(c) || (c >= u'0' && c <= u'9'); }

// Where a bare value stops: a blank, a parenthesis, a quote or an operator symbol.
bool endsBareValue(QChar c) {
  return isBlank(c) || c == u'(' || c == u')' || c == u'\'' || c == u'"' || c == u'<' ||
         c == u'>' || c == u'=';
}

bool isNumericType(ColumnType type) {
  return type == ColumnType::AutoNumber || type == ColumnType::Integer ||
         type == ColumnType::SmallInteger || type == ColumnType::Real;
}

bool isTextType(ColumnType type) {
  return type == ColumnType::Text || type == ColumnType::FixedText || type == ColumnType::LongText;
}

// A number as users write it, read in the C locale whatever the workstation's.
std::optional<QVariant> numberOf(const QString& text) {
  static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
  static const QRegularExpression decimal(QStringLiteral("^-?([0-9]+\\.[0-9]*|\\.[0-9]+)$"));
  const QString trimmed = text.trimmed();
  bool ok = false;
  const bool whole = integer.match(trimmed).hasMatch();
  if (whole) {
    const qlonglong value = trimmed.toLongLong(&ok);
    if (ok)
      return QVariant(value);
  }
  // A whole number too large for 64 bits is still a number.
  if (whole || decimal.match(trimmed).hasMatch()) {
    const double value = trimmed.toDouble(&ok);
    if (ok)
      return QVariant(value);
  }
  return std::nullopt;
}

std::optional<bool> truthOf(const QString& text) {
  const QString word = text.trimmed();
  if (word.compare(u"true", Qt::CaseInsensitive) == 0)
    return true;
  if (word.compare(u"false", Qt::CaseInsensitive) == 0)
    return false;
  if (const std::optional<QVariant> number = numberOf(word))
    return number->toDouble() != 0;
  return std::nullopt;
}

struct DateMatch {
  bool looksLikeDate = false;
  QDate date;
};

DateMatch dateOf(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch())
    return {};
  return {true,
          QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt())};
}

class Parser {
public:
  Parser(QStringView text, const FilterColumnResolver& resolve) : text_(text), resolve_(resolve) {}

  std::unique_ptr<Node> parseFilter() {
    std::unique_ptr<Node> root = parseOr(QString());
    skipBlanks();
    if (!atEnd()) {
      if (current() == u')')
        fail(QStringLiteral("\")\" has no matching \"(\""), pos_);
      fail(QStringLiteral("\"%1\" is unexpected; \"and\" or \"or\" should come before it")
               .arg(wordAt(pos_)),
           pos_);
    }
    return root;
  }

private:
  bool atEnd() const { return pos_ >= text_.size(); }
  QChar current() const { return text_[pos_]; }

  void skipBlanks() {
    while (!atEnd() && isBlank(current()))
      ++pos_;
  }

  // Whether the keyword stands at `at` as a word of its own.
  bool keywordAt(qsizetype at, QStringView keyword) const {
    if (at + keyword.size() > text_.size() ||
        text_.mid(at, keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0)
      return false;
    const qsizetype after = at + keyword.size();
    return after == text_.size() || !isIdentifierChar(text_[after]);
  }
  bool atJoiner(qsizetype at) const { return keywordAt(at, u"and") || keywordAt(at, u"or"); }

  // The word at a position, for messages.
  QString wordAt(qsizetype at) const {
    qsizetype end = at + 1;
    while (end < text_.size() && !isBlank(text_[end]) && end - at < 20)
      ++end;
    return text_.mid(at, end - at).toString();
  }

  [[noreturn]] void fail(const QString& fault, qsizetype position) const {
    throw FilterError(QStringLiteral("Filter \"%1\": %2 at position %3")
                          .arg(text_.toString(), fault)
                          .arg(position + 1));
  }

  std::unique_ptr<Node> join(Node::Kind kind, std::unique_ptr<Node> left,
                             std::unique_ptr<Node> right) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  // `after` names what came before, for the message when nothing follows it.
  std::unique_ptr<Node> parseOr(const QString& after) {
    std::unique_ptr<Node> node = parseAnd(after);
    for (skipBlanks(); keywordAt(pos_, u"or"); skipBlanks()) {
      const QString joiner = text_.mid(pos_, 2).toString();
      pos_ += 2;
      node = join(Node::Kind::Or, std::move(node), parseAnd(joiner));
    }
    return node;
  }

  std::unique_ptr<Node> parseAnd(const QString& after) {
    std::unique_ptr<Node> node = parsePrimary(after);
    for (skipBlanks(); keywordAt(pos_, u"and"); skipBlanks()) {
      const QString joiner = text_.mid(pos_, 3).toString();
      pos_ += 3;
      node = join(Node::Kind::And, std::move(node), parsePrimary(joiner));
    }
    return node;
  }

  std::unique_ptr<Node> parsePrimary(const QString& after) {
    skipBlanks();
    if (atEnd() && !after.isEmpty())
      fail(QStringLiteral("a comparison is missing after \"%1\"").arg(after), pos_);
    if (!atEnd() && current() == u'(') {
      const qsizetype open = pos_++;
      if (++depth_ > kMaxDepth)
        fail(QStringLiteral("the parentheses are nested too deeply"), open);
      std::unique_ptr<Node> node = parseOr(QStringLiteral("("));
      --depth_;
      skipBlanks();
      if (atEnd())
        fail(QStringLiteral("\"(\" is not closed"), open);
      if (current() != u')')
        fail(QStringLiteral("\")\" is expected instead of \"%1\"").arg(wordAt(pos_)), pos_);
      ++pos_;
      return node;
    }
    return parseComparison();
  }

  std::unique_ptr<Node> parseComparison() {
    const qsizetype namePosition = pos_;
    const QString name = columnName();
    std::optional<FilterColumn> column = resolve_(name);
    if (!column)
      fail(QStringLiteral("the column \"%1\" does not exist").arg(name), namePosition);
    if (column->type == ColumnType::Picture)
      fail(QStringLiteral("the picture column \"%1\" cannot be filtered").arg(name), namePosition);

    skipBlanks();
    const qsizetype operatorPosition = pos_;
    const Operator op = comparisonOperator(name);
    const QString opText = text_.mid(operatorPosition, pos_ - operatorPosition).toString();
    if (column->type == ColumnType::YesNo && op != Operator::Equal && op != Operator::NotEqual)
      fail(QStringLiteral("only = and <> compare the yes/no column \"%1\"").arg(name),
           operatorPosition);

    skipBlanks();
    const Literal literal =
        op == Operator::Like && !atEnd() && current() != u'\'' && current() != u'"'
            ? barePattern(opText)
            : value(opText);
    auto node = std::make_unique<Node>();
    node->column = std::move(*column);
    node->op = op;
    node->value = op == Operator::Like ? QVariant(literal.text) : typed(literal, node->column);
    return node;
  }

  QString columnName() {
    if (atEnd())
      fail(QStringLiteral("a column name is missing"), pos_);
    if (current() == u'[') {
      const qsizetype close = text_.indexOf(u']', pos_ + 1);
      if (close < 0)
        fail(QStringLiteral("the column name \"%1\" has no closing \"]\"")
                 .arg(text_.mid(pos_).toString()),
             pos_);
      const QString name = text_.mid(pos_ + 1, close - pos_ - 1).toString();
      if (name.trimmed().isEmpty())
        fail(QStringLiteral("the column name in brackets is empty"), pos_);
      pos_ = close + 1;
      return name;
    }
    if (!isIdentifierStart(current()) || atJoiner(pos_))
      fail(QStringLiteral("a column name is expected instead of \"%1\"").arg(wordAt(pos_)), pos_);
    const qsizetype start = pos_;
    while (!atEnd() && isIdentifierChar(current()))
      ++pos_;
    return text_.mid(start, pos_ - start).toString();
  }

  Operator comparisonOperator(const QString& columnName) {
    static constexpr struct {
      const char16_t* text;
      Operator op;
    } symbols[] = {{u"<=", Operator::LessOrEqual}, {u">=", Operator::GreaterOrEqual},
                   {u"<>", Operator::NotEqual},    {u"<", Operator::Less},
                   {u">", Operator::Greater},      {u"=", Operator::Equal}};
    for (const auto& symbol : symbols) {
      const QStringView text(symbol.text);
      if (text_.mid(pos_).startsWith(text)) {
        pos_ += text.size();
        return symbol.op;
      }
    }
    if (keywordAt(pos_, u"like")) {
      pos_ += 4;
      return Operator::Like;
    }
    fail(QStringLiteral("an operator (=, <>, <, >, <=, >= or like) is missing after \"%1\"")
             .arg(columnName),
         pos_);
  }

  [[noreturn]] void failMissingValue(const QString& opText) const {
    fail(QStringLiteral("a value is missing after \"%1\"").arg(opText), pos_);
  }

  Literal value(const QString& opText) {
    if (!atEnd() && (current() == u'\'' || current() == u'"'))
      return quoted();
    if (atEnd() || atJoiner(pos_) || endsBareValue(current()))
      failMissingValue(opText);
    Literal literal;
    literal.position = pos_;
    while (!atEnd() && !endsBareValue(current()))
      ++pos_;
    literal.text = text_.mid(literal.position, pos_ - literal.position).toString();
    if (literal.text.compare(u"true", Qt::CaseInsensitive) == 0 ||
        literal.text.compare(u"false", Qt::CaseInsensitive) == 0) {
      literal.kind = LiteralKind::Boolean;
      literal.truth = literal.text.compare(u"true", Qt::CaseInsensitive) == 0;
    } else if (numberOf(literal.text)) {
      literal.kind = LiteralKind::Number;
    } else if (const DateMatch date = dateOf(literal.text); date.looksLikeDate) {
      if (!date.date.isValid())
        fail(QStringLiteral("the date \"%1\" does not exist").arg(literal.text), literal.position);
      literal.kind = LiteralKind::Date;
      literal.date = date.date;
    }
    return literal;
  }

  // A text in single or double quotes; the quote doubled stands for itself.
  Literal quoted() {
    const QChar quote = current();
    Literal literal;
    literal.kind = LiteralKind::Text;
    literal.position = pos_++;
    // Empty but not null: Qt binds a null text as NULL, and '' is a value.
    literal.text = QStringLiteral("");
    for (;;) {
      if (atEnd())
        fail(QStringLiteral("the quoted text is not closed"), literal.position);
      const QChar c = text_[pos_++];
      if (c != quote) {
        literal.text += c;
      } else if (!atEnd() && current() == quote) {
        literal.text += c;
        ++pos_;
      } else {
        return literal;
      }
    }
  }

  // An unquoted like-pattern may hold blanks: it runs to an `and`/`or` standing between
  // blanks, to a closing parenthesis of its own level, or to the end.
  Literal barePattern(const QString& opText) {
    if (atJoiner(pos_) || current() == u')')
      failMissingValue(opText);
    Literal literal;
    literal.position = pos_;
    int depth = 0;
    for (; !atEnd(); ++pos_) {
      const QChar c = current();
      if (c == u'(') {
        ++depth;
      } else if (c == u')') {
        if (depth == 0)
          break;
        --depth;
      } else if (depth == 0 && isBlank(c)) {
        qsizetype next = pos_;
        while (next < text_.size() && isBlank(text_[next]))
          ++next;
        if (atJoiner(next))
          break;
      }
    }
    literal.text = text_.mid(literal.position, pos_ - literal.position).trimmed().toString();
    return literal;
  }

  [[noreturn]] void failType(const Literal& literal, const QString& what,
                             const FilterColumn& column) const {
    fail(QStringLiteral("\"%1\" is not %2 for the column \"%3\"")
             .arg(literal.text, what, column.name),
         literal.position);
  }

  QVariant typed(const Literal& literal, const FilterColumn& column) const {
    if (isTextType(column.type))
      return literal.text;
    if (isNumericType(column.type)) {
      // Access's truth values: True is -1.
      if (literal.kind == LiteralKind::Boolean)
        return QVariant(qlonglong(literal.truth ? -1 : 0));
      if (literal.kind != LiteralKind::Date)
        if (const std::optional<QVariant> number = numberOf(literal.text))
          return *number;
      failType(literal, QStringLiteral("a number"), column);
    }
    if (column.type == ColumnType::YesNo) {
      if (literal.kind == LiteralKind::Boolean)
        return literal.truth;
      if (literal.kind != LiteralKind::Date)
        if (const std::optional<bool> truth = truthOf(literal.text))
          return *truth;
      failType(literal, QStringLiteral("True or False"), column);
    }
    // A date or date-and-time column; the latter compares with midnight of the day.
    QDate date = literal.date;
    if (literal.kind == LiteralKind::Text) {
      const DateMatch match = dateOf(literal.text);
      if (match.looksLikeDate && !match.date.isValid())
        fail(QStringLiteral("the date \"%1\" does not exist").arg(literal.text), literal.position);
      date = match.date;
    }
    if (!date.isValid())
      failType(literal, QStringLiteral("a date (dd/mm/yyyy)"), column);
    if (column.type == ColumnType::DateTime)
      // Without a time zone: local midnight does not exist on a day that starts with a
      // change of the clocks.
      return QDateTime(date, QTime(0, 0), Qt::UTC);
    return date;
  }

  // Deep enough for any filter a person writes, shallow enough for the stack.
  static constexpr int kMaxDepth = 64;

  QStringView text_;
  const FilterColumnResolver& resolve_;
  qsizetype pos_ = 0;
  int depth_ = 0;
};

} // namespace

FilterExpression FilterExpression::parse(QStringView text, const FilterColumnResolver& resolve) {
  FilterExpression expression;
  expression.text_ = text.toString();
  if (!text.trimmed().isEmpty())
    expression.root_ = Parser(text, resolve).parseFilter();
  return expression;
}

} // namespace veltra::store
