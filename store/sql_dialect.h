#pragma once

#include "store/schema/table_definition.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace veltra::store {

class Connection;

enum class SqlEngine { Sqlite, PostgreSql };

// Everything that differs between the SQL engines we run on: DDL, catalogue queries and
// session settings. Statements elsewhere are portable SQL with quoted names and bound values.
class SqlDialect {
public:
  virtual ~SqlDialect() = default;

  virtual SqlEngine engine() const = 0;

  // A table or column name as it must appear in SQL text, keeping its exact spelling.
  static QString quote(QStringView identifier);
  static QString quote(std::string_view identifier);

  virtual QString columnType(const ColumnDefinition& column) const = 0;
  QString createTable(const TableDefinition& table) const;
  QString addColumn(const TableDefinition& table, const ColumnDefinition& column) const;
  // Indexes, triggers and other objects a table needs that the database lacks;
  // `existingObjects` holds the index and trigger names it has (lower-cased). Each statement
  // may be run again harmlessly, but on a server even an index or trigger that exists would
  // lock its table for the rest of the transaction, so an existing one is not named again.
  virtual QStringList supportObjects(const TableDefinition& table,
                                     const QSet<QString>& existingObjects) const;
  // The names of the database's indexes and triggers, lower-cased.
  virtual QSet<QString> objectNames(Connection& connection) const = 0;

  virtual QStringList tableNames(Connection& connection) const = 0;
  virtual QStringList columnNames(Connection& connection, const QString& table) const = 0;
  // The columns of a table the database holds as whole numbers, lower-cased.
  virtual QSet<QString> wholeNumberColumns(Connection& connection, const QString& table) const = 0;
  // Statements that give a column an older database holds as whole numbers the type it has
  // now (a real or a text), keeping its values and its index.
  virtual QStringList widenWholeNumberColumn(const TableDefinition& table,
                                             const ColumnDefinition& column) const = 0;

  // A comparison that takes two nulls as equal.
  virtual QString nullSafeEquals(const QString& left, const QString& right) const = 0;

  // Statements run once on every new connection.
  virtual QStringList sessionSetup() const { return {}; }
  // The statement that opens a transaction.
  virtual QString beginTransaction() const { return QStringLiteral("BEGIN"); }
};

// The SQLite full-text table that indexes a table's searchedColumns by trigram.
QString trigramTableName(const QString& table);

const SqlDialect& sqliteDialect();
const SqlDialect& postgresDialect();

} // namespace veltra::store
