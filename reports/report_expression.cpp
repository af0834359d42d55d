/*
 * Builds expression trees. Each constructor and factory allocates a fresh node that is not changed
 * afterwards, and copies of an Expression share that node. Because the filler counts aggregates by
 * node, calling sum() twice over the same field gives two separate totals. One sum copied into
 * several bands is a single total.
 */
#include "reports/report_expression.h"

namespace veltra::reports {

// A constant's node keeps the default Constant kind; only its value is set.
Expression::Expression(double constant) {
  auto node = std::make_shared<Node>();
  node->constant = constant;
  node_ = std::move(node);
}

Expression::Expression(const QString& text) {
  auto node = std::make_shared<Node>();
  node->constant = text;
  node_ = std::move(node);
}

// The node is filled before it is stored behind a pointer to const, so no expression changes after
// it is made.
Expression Expression::make(Kind kind, QString name, QString dataSet, Scope scope,
                            std::vector<Expression> operands) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  node->name = std::move(name);
  node->dataSet = std::move(dataSet);
  node->scope = scope;
  node->operands = std::move(operands);
  Expression expression;
  expression.node_ = std::move(node);
  return expression;
}

using Kind = Expression::Kind;

Expression field(const QString& name) { return Expression::make(Kind::Field, name); }
Expression rowField(const QString& dataSet, const QString& name) {
  return Expression::make(Kind::RowField, name, dataSet);
}
Expression caption(const QString& name) { return Expression::make(Kind::Caption, name); }
Expression printDate() { return Expression::make(Kind::PrintDate); }
Expression printTime() { return Expression::make(Kind::PrintTime); }
Expression printDateTime() { return Expression::make(Kind::PrintDateTime); }
Expression pageNumber() { return Expression::make(Kind::PageNumber); }
Expression pageCount() { return Expression::make(Kind::PageCount); }
Expression lineNumber(Scope scope) { return Expression::make(Kind::LineNumber, {}, {}, scope); }
Expression sum(const Expression& value, Scope scope) {
  // The summed value is the only operand; the filler evaluates it once per detail record.
  return Expression::make(Kind::Sum, {}, {}, scope, {value});
}
Expression count(Scope scope) { return Expression::make(Kind::Count, {}, {}, scope); }

Expression operator+(const Expression& left, const Expression& right) {
  // Arithmetic nodes carry two operands and the default scope, which evaluation does not consult
  // for them.
  return Expression::make(Kind::Add, {}, {}, {}, {left, right});
}
Expression operator-(const Expression& left, const Expression& right) {
  return Expression::make(Kind::Subtract, {}, {}, {}, {left, right});
}
Expression operator*(const Expression& left, const Expression& right) {
  return Expression::make(Kind::Multiply, {}, {}, {}, {left, right});
}
Expression operator/(const Expression& left, const Expression& right) {
  return Expression::make(Kind::Divide, {}, {}, {}, {left, right});
}

} // namespace veltra::reports
