#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace veltra::reports {

// Over which records a SUM or COUNT adds up: the whole report, the current group or the
// current page. A page total in the page footer is the sum up to the page's last record.
enum class Scope { Report, Group, Page };

// What a band element shows: a value computed from the master record, a single-row data
// set, a caption pushed by the caller, the printing itself (date, page, line) or an
// aggregate over the records printed so far. Built with the functions below and the
// arithmetic operators, declared once per layout: `sum(field("cr") - field("dr")) +
// caption("Opening")` is a running balance with an opening value.
class Expression {
public:
  enum class Kind {
    Constant,
    Field,    // of the master data set's current record
    RowField, // of a named single-row data set (the company row, the invoice header)
    Caption,  // a text the calling window sets before printing
    PrintDate,
    PrintTime,
    PrintDateTime,
    PageNumber,
    PageCount,
    LineNumber, // detail records printed so far, in the report or the current group
    Sum,
    Count,
    Add,
    Subtract,
    Multiply,
    Divide,
  };

  Expression() = default; // an empty expression: shows nothing
  Expression(double constant);
  Expression(int constant) : Expression(double(constant)) {}
  Expression(const char* text) : Expression(QString::fromUtf8(text)) {}
  Expression(const QString& text);

  bool isEmpty() const { return node_ == nullptr; }
  Kind kind() const { return node_->kind; }
  const QVariant& constant() const { return node_->constant; }
  const QString& name() const { return node_->name; }
  const QString& dataSet() const { return node_->dataSet; }
  Scope scope() const { return node_->scope; }
  const std::vector<Expression>& operands() const { return node_->operands; }
  // Aggregates are counted by the filler by their node, shared by every copy of them.
  const void* identity() const { return node_.get(); }

  static Expression make(Kind kind, QString name = {}, QString dataSet = {}, Scope scope = {},
                         std::vector<Expression> operands = {});

private:
  struct Node {
    Kind kind = Kind::Constant;
    QVariant constant;
    QString name;
    QString dataSet;
    Scope scope = Scope::Report;
    std::vector<Expression> operands;
  };
  std::shared_ptr<const Node> node_;
};

Expression field(const QString& name);
Expression rowField(const QString& dataSet, const QString& name);
Expression caption(const QString& name);
Expression printDate();
Expression printTime();
Expression printDateTime();
Expression pageNumber();
Expression pageCount();
Expression lineNumber(Scope scope = Scope::Report);
Expression sum(const Expression& value, Scope scope = Scope::Report);
Expression count(Scope scope = Scope::Report);

Expression operator+(const Expression& left, const Expression& right);
Expression operator-(const Expression& left, const Expression& right);
Expression operator*(const Expression& left, const Expression& right);
// A division by zero gives 0: a report prints, it does not stop on an empty total.
Expression operator/(const Expression& left, const Expression& right);

} // namespace veltra::reports
