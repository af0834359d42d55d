/*
 * Builds the SQL text that differs between SQLite and PostgreSQL: column types, table DDL, the
 * indexes, triggers and search tables a table needs, catalogue queries and per-connection
 * settings. The base SqlDialect supplies quoting, CREATE TABLE, ADD COLUMN and one plain index per
 * indexed column. Each private subclass adds its column types and appends its own objects to the
 * base list. supportObjects() takes the lower-cased names that objectNames() reports, and skips
 * the base indexes, PostgreSQL's trigram indexes and PostgreSQL's posted-lines guard when their
 * names are already there. Callers reach the one instance of each dialect through sqliteDialect()
 * and postgresDialect().
 */
#include "store/sql_dialect.h"

#include "store/connection.h"
#include "store/posted_documents.h"
#include "store/schema/schema.h"

namespace veltra::store {

// Doubles each embedded double quote and wraps the result in double quotes, so `a"b` becomes
// `"a""b"`. The name keeps its exact case and cannot end the identifier early.
QString SqlDialect::quote(QStringView identifier) {
  QString quoted = identifier.toString();
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SqlDialect::quote(std::string_view identifier) { return quote(toQString(identifier)); }

// Each column becomes its quoted name followed by the engine's columnType(). Any PRIMARY KEY
// clause comes only from that type text.
QString SqlDialect::createTable(const TableDefinition& table) const {
  QStringList columns;
  for (const ColumnDefinition& column : table.columns)
    columns << quote(column.name) + QLatin1Char(' ') + columnType(column);
  return QStringLiteral("CREATE TABLE %1 (%2)")
      .arg(quote(table.name), columns.join(QStringLiteral(", ")));
}

// Uses the same columnType() as createTable(), so a column added to an older table gets the type
// it would have had if the table had been created with it.
QString SqlDialect::addColumn(const TableDefinition& table, const ColumnDefinition& column) const {
  return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
      .arg(quote(table.name), quote(column.name), columnType(column));
}

// Each index is named ix_<table>_<column>. The name is lower-cased before the lookup because
// existingObjects holds lower-cased names: table Orders, column Code gives ix_Orders_Code, looked
// up as ix_orders_code.
QStringList SqlDialect::supportObjects(const TableDefinition& table,
                                       const QSet<QString>& existingObjects) const {
  QStringList statements;
  for (std::string_view column : table.indexedColumns) {
    const QString index = QStringLiteral("ix_%1_%2").arg(toQString(table.name), toQString(column));
    if (!existingObjects.contains(index.toLower()))
      statements << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(quote(index), quote(table.name), quote(column));
  }
  return statements;
}

// Appends "_trigrams", so Items becomes Items_trigrams. sqliteTrigramIndex() also builds its
// trigger names from this name.
QString trigramTableName(const QString& table) { return table + QStringLiteral("_trigrams"); }

namespace {

// Reads the first column of every row as text, in the order the result gives them.
QStringList firstColumn(const QueryResult& result) {
  QStringList values;
  for (qsizetype row = 0; row < result.rowCount(); ++row)
    values << result.value(row, 0).toString();
  return values;
}

// Lower-cases each name so it can be compared with generated names whatever case the catalogue
// reports. Names that differ only in case collapse into one entry.
QSet<QString> lowerCasedNames(const QueryResult& result) {
  QSet<QString> names;
  for (qsizetype row = 0; row < result.rowCount(); ++row)
    names.insert(result.value(row, 0).toString().toLower());
  return names;
}

QString joined(const QStringList& items) { return items.join(QStringLiteral(", ")); }

// A text as an SQL string literal.
QString literal(const QString& text) {
  // Doubles each single quote, so it's becomes 'it''s'.
  QString doubled = text;
  doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// For table Lines with event "insert" this gives posted_lines_Lines_insert. Without an event it
// gives posted_lines_Lines, which PostgreSQL uses for both its function and its trigger.
QString postedLinesGuardName(const TableDefinition& table, const char* event = nullptr) {
  const QString name = QStringLiteral("posted_lines_%1").arg(toQString(table.name));
  return event ? name + QLatin1Char('_') + QLatin1String(event) : name;
}

QStringList quotedColumns(std::span<const std::string_view> names) {
  QStringList columns;
  for (std::string_view name : names)
    columns << SqlDialect::quote(name);
  return columns;
}

// Triggers refusing any change to the lines of a posted document. A single writer at a time
// holds the database, so the header's state read inside the change is the one it commits
// against.
QStringList sqlitePostedLinesGuard(const TableDefinition& table) {
  // Dereferences documentLines unchecked. Both callers call this only after testing that
  // table.documentLines is set.
  const DocumentLines& lines = *table.documentLines;
  // A scalar subquery on the header row that the line's headerLink points at. When there is no
  // header or Save1 is null, the comparison is null, so WHEN does not fire and the change goes
  // through.
  const auto posted = [&](const char* row) {
    return QStringLiteral(R"((SELECT "Save1" FROM %1 WHERE %2 = %3.%4) = 1)")
        .arg(SqlDialect::quote(lines.headerTable), SqlDialect::quote(lines.headerKey),
             QLatin1String(row), SqlDialect::quote(lines.headerLink));
  };
  const QString lineTable = SqlDialect::quote(table.name);
  // RAISE(ABORT, ...) stops the statement, undoes its changes and reports the postedLinesRefused
  // text as the error.
  const QString refuse =
      QStringLiteral("BEGIN SELECT RAISE(ABORT, %1); END").arg(literal(postedLinesRefused));
  const auto trigger = [&](const char* event, const QString& when, const QString& condition) {
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 %2 ON %3 WHEN %4 %5")
        .arg(SqlDialect::quote(postedLinesGuardName(table, event)), when, lineTable, condition,
             refuse);
  };
  // Insert checks the new line's header and delete the old line's header. Update fires only when
  // one of the postedColumns changes, and checks both headers, so a line can be moved neither out
  // of nor into a posted document.
  return {
      trigger("insert", QStringLiteral("BEFORE INSERT"), posted("NEW")),
      trigger("delete", QStringLiteral("BEFORE DELETE"), posted("OLD")),
      trigger("update",
              QStringLiteral("BEFORE UPDATE OF ") + joined(quotedColumns(lines.postedColumns)),
              posted("OLD") + QStringLiteral(" OR ") + posted("NEW")),
  };
}

// The same refusal on PostgreSQL. The header row is read `FOR SHARE`: a posting that has
// claimed the header but not committed holds its row, so the change waits for the posting
// and then sees the header posted; and a posting waits for a change already holding the row,
// then reads its lines with the change in them.
QStringList postgresPostedLinesGuard(const TableDefinition& table) {
  const DocumentLines& lines = *table.documentLines;
  const auto refuseWhenPosted = [&](const char* row) {
    // Locks the header row and loads its Save1 value into the state variable. Only state = 1
    // raises the exception. A missing header leaves state null, and the change goes on.
    return QStringLiteral(R"(SELECT "Save1" INTO state FROM %1 WHERE %2 = %3.%4 FOR SHARE; )"
                          R"(IF state = 1 THEN RAISE EXCEPTION USING MESSAGE = %5; END IF; )")
        .arg(SqlDialect::quote(lines.headerTable), SqlDialect::quote(lines.headerKey),
             QLatin1String(row), SqlDialect::quote(lines.headerLink), literal(postedLinesRefused));
  };
  // One function serves every row event. It branches on TG_OP, so a single trigger can cover
  // insert, delete and update.
  const QString function = SqlDialect::quote(postedLinesGuardName(table));
  // Insert checks only NEW, delete only OLD, and update both. Returning NEW or OLD lets the row
  // change go ahead. CREATE TRIGGER here has no IF NOT EXISTS, so supportObjects() emits this pair
  // only when the guard's name is absent.
  return {
      QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $guard$ "
                     "DECLARE state integer; BEGIN "
                     "IF TG_OP <> 'INSERT' THEN %2END IF; "
                     "IF TG_OP <> 'DELETE' THEN %3RETURN NEW; END IF; "
                     "RETURN OLD; END $guard$")
          .arg(function, refuseWhenPosted("OLD"), refuseWhenPosted("NEW")),
      QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR DELETE OR UPDATE OF %2 ON %3 "
                     "FOR EACH ROW EXECUTE FUNCTION %1()")
          .arg(function, joined(quotedColumns(lines.postedColumns)), SqlDialect::quote(table.name)),
  };
}

// An FTS5 table with the trigram tokenizer over the searched columns of a table. It keeps no
// copy of the values (they stay in the table and its row ids are the table's), and triggers
// keep it current. The insert trigger comes last: it is missing exactly when the index has
// not been filled yet, as on a database that had its rows before the index.
QStringList sqliteTrigramIndex(const TableDefinition& table) {
  const QString tableName = toQString(table.name);
  const QString index = SqlDialect::quote(trigramTableName(tableName));
  QStringList columns;
  QStringList newValues;
  QStringList oldValues;
  // Builds the index columns, NEW values and OLD values in the same order, so each inserted value
  // lands in its own index column.
  for (std::string_view column : table.searchedColumns) {
    columns << SqlDialect::quote(column);
    newValues << QStringLiteral("NEW.") + SqlDialect::quote(column);
    oldValues << QStringLiteral("OLD.") + SqlDialect::quote(column);
  }
  // A key column is the row id: changing it moves the row in the index.
  QStringList changing = columns;
  // Only an AutoNumber key is added. columnType() declares it INTEGER PRIMARY KEY, which makes it
  // the table's rowid, the value the index entries are keyed by.
  if (const ColumnDefinition* key = table.primaryKey(); key && key->type == ColumnType::AutoNumber)
    changing << SqlDialect::quote(key->name);
  // Adds the row's current values under its rowid. The update trigger runs removeOld before
  // addNew, so a changed row is first forgotten and then indexed again.
  const QString addNew = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (NEW.rowid, %3);")
                             .arg(index, joined(columns), joined(newValues));
  // An external-content index is told the values it indexed in order to forget them.
  const QString removeOld =
      QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', OLD.rowid, %3);")
          .arg(index, joined(columns), joined(oldValues));
  const auto trigger = [&](const char* event) {
    return trigramTableName(tableName) + QLatin1Char('_') + QLatin1String(event);
  };
  // The 'rebuild' command fills the index from every row the table holds. It is listed on each
  // call but has an effect only while the insert trigger is absent, which is why that trigger is
  // created after it.
  return {
      QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(%2, content='%3', "
                     "tokenize='trigram')")
          .arg(index, joined(columns), tableName),
      QStringLiteral("INSERT INTO %1 (%1) SELECT 'rebuild' WHERE NOT EXISTS (SELECT 1 FROM "
                     "sqlite_master WHERE type = 'trigger' AND name = '%2')")
          .arg(index, trigger("insert")),
      QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN %3 END")
          .arg(SqlDialect::quote(trigger("delete")), SqlDialect::quote(table.name), removeOld),
      QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
          .arg(SqlDialect::quote(trigger("update")), joined(changing),
               SqlDialect::quote(table.name), removeOld, addNew),
      QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3 END")
          .arg(SqlDialect::quote(trigger("insert")), SqlDialect::quote(table.name), addNew),
  };
}

class SqliteDialect final : public SqlDialect {
public:
  SqlEngine engine() const override { return SqlEngine::Sqlite; }

  // The declared names INTEGER and SMALLINT are the ones wholeNumberColumns() looks for.
  QString columnType(const ColumnDefinition& column) const override {
    const QString name = quote(column.name);
    switch (column.type) {
    case ColumnType::AutoNumber:
      // SQLite numbers only the row key itself; a second auto-number column is filled by
      // the trigger of supportObjects().
      return column.primaryKey ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                               : QStringLiteral("INTEGER");
    case ColumnType::Integer:
      return QStringLiteral("INTEGER");
    case ColumnType::SmallInteger:
      return QStringLiteral("SMALLINT");
    case ColumnType::Real:
      return QStringLiteral("DOUBLE");
    case ColumnType::Text:
    case ColumnType::FixedText: {
      // SQLite does not hold text to its declared width; the check makes it refuse, as
      // the server engines do, instead of storing a longer value.
      const QString type =
          column.type == ColumnType::Text ? QStringLiteral("VARCHAR") : QStringLiteral("CHAR");
      // For a Text column Code of width 20 that is the key, this gives VARCHAR(20) PRIMARY KEY
      // CHECK (length("Code") <= 20). The second arg() fills both %2 markers.
      return QStringLiteral("%1(%2)%3 CHECK (length(%4) <= %2)")
          .arg(type)
          .arg(column.width)
          .arg(column.primaryKey ? QStringLiteral(" PRIMARY KEY") : QString(), name);
    }
    case ColumnType::LongText:
      return QStringLiteral("TEXT");
    case ColumnType::YesNo:
      // NOT NULL with DEFAULT 0 gives an unset yes/no column false rather than null.
      return QStringLiteral("BOOLEAN NOT NULL DEFAULT 0");
    case ColumnType::DateTime:
      return QStringLiteral("DATETIME");
    case ColumnType::Date:
      return QStringLiteral("DATE");
    case ColumnType::Picture:
      return QStringLiteral("BLOB");
    }
    // Every enumerator returns inside the switch.
    Q_UNREACHABLE();
  }

  QStringList supportObjects(const TableDefinition& table,
                             const QSet<QString>& existingObjects) const override {
    QStringList statements = SqlDialect::supportObjects(table, existingObjects);
    for (const ColumnDefinition& column : table.columns) {
      // Only an AutoNumber column that is not the key needs a numbering trigger.
      if (column.type != ColumnType::AutoNumber || column.primaryKey)
        continue;
      const QString tableName = quote(table.name);
      const QString columnName = quote(column.name);
      // After an insert that leaves the column null, the trigger sets it to the largest value plus
      // one: values 1, 2 and 7 give 8, and an empty table gives 1. MAX skips the new row's own
      // null. The trigger is not checked against existingObjects; IF NOT EXISTS makes it
      // repeatable.
      statements << QStringLiteral(
                        "CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 WHEN NEW.%3 IS NULL "
                        "BEGIN UPDATE %2 SET %3 = (SELECT COALESCE(MAX(%3), 0) + 1 FROM %2) "
                        "WHERE rowid = NEW.rowid; END")
                        .arg(quote(QStringLiteral("number_%1_%2")
                                       .arg(toQString(table.name), toQString(column.name))),
                             tableName, columnName);
    }
    // The trigram index statements are added only when the table has searched columns.
    if (!table.searchedColumns.empty())
      statements << sqliteTrigramIndex(table);
    if (table.documentLines)
      statements << sqlitePostedLinesGuard(table);
    return statements;
  }

  // The condition sql IS NOT NULL leaves out the indexes SQLite makes by itself for key and unique
  // constraints, since those have no SQL text.
  QSet<QString> objectNames(Connection& connection) const override {
    return lowerCasedNames(connection.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE (type = 'index' AND sql IS NOT "
                       "NULL) OR type = 'trigger'")));
  }

  QStringList tableNames(Connection& connection) const override {
    // The backslash escape makes the underscore literal, so only names that really begin with
    // sqlite_ are left out, not names like sqliteX.
    return firstColumn(
        connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")));
  }

  QStringList columnNames(Connection& connection, const QString& table) const override {
    // The table name is bound as a value. Rows come back in the table's column order.
    return firstColumn(
        connection.query(QStringLiteral("SELECT name FROM pragma_table_info(:table)"),
                         {{QStringLiteral("table"), table}}));
  }

  QSet<QString> wholeNumberColumns(Connection& connection, const QString& table) const override {
    // The declared type is upper-cased before the match, so a column declared as integer also
    // counts.
    return lowerCasedNames(
        connection.query(QStringLiteral("SELECT name FROM pragma_table_info(:table) "
                                        "WHERE upper(type) IN ('INTEGER', 'SMALLINT')"),
                         {{QStringLiteral("table"), table}}));
  }

  // SQLite changes no column's type: the column is set aside, made again and filled from it.
  // Its values would otherwise keep their whole-number affinity ("00123" read back as 123).
  QStringList widenWholeNumberColumn(const TableDefinition& table,
                                     const ColumnDefinition& column) const override {
    const QString tableName = quote(table.name);
    const QString name = quote(column.name);
    // The old column is renamed with a _whole suffix: a column Code becomes Code_whole while its
    // values are copied.
    const QString setAside = quote(toQString(column.name) + QStringLiteral("_whole"));
    // Real columns get CAST AS REAL and all others CAST AS TEXT, so 123 becomes '123'.
    const QString valueType =
        column.type == ColumnType::Real ? QStringLiteral("REAL") : QStringLiteral("TEXT");
    // The index on the column is dropped before the set-aside column, because SQLite refuses to
    // drop an indexed column. The index is not made again here; supportObjects() names it again
    // once it is missing from existingObjects.
    return {QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(tableName, name, setAside),
            QStringLiteral("DROP INDEX IF EXISTS %1")
                .arg(quote(
                    QStringLiteral("ix_%1_%2").arg(toQString(table.name), toQString(column.name)))),
            addColumn(table, column),
            QStringLiteral("UPDATE %1 SET %2 = CAST(%3 AS %4)")
                .arg(tableName, name, setAside, valueType),
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tableName, setAside)};
  }

  QStringList sessionSetup() const override {
    // Waits as long as the command time-out for another workstation's write; the
    // write-ahead log with full synchronisation keeps every committed transaction
    // through a crash or a power cut.
    return {QStringLiteral("PRAGMA busy_timeout = 600000"),
            QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA synchronous = FULL")};
  }

  QString nullSafeEquals(const QString& left, const QString& right) const override {
    // In SQLite, IS takes two nulls as equal and a null and a value as different.
    return QStringLiteral("%1 IS %2").arg(left, right);
  }

  // Takes the write lock at once, so that two postings never deadlock on upgrading it.
  QString beginTransaction() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
};

class PostgresDialect final : public SqlDialect {
public:
  SqlEngine engine() const override { return SqlEngine::PostgreSql; }

  // Only AutoNumber, Text and FixedText columns carry the PRIMARY KEY suffix. VARCHAR and CHAR
  // enforce their width here without a check.
  QString columnType(const ColumnDefinition& column) const override {
    const QString key = column.primaryKey ? QStringLiteral(" PRIMARY KEY") : QString();
    switch (column.type) {
    case ColumnType::AutoNumber:
      // An identity column BY DEFAULT accepts an explicit value and generates one only when none
      // is given.
      return QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY") + key;
    case ColumnType::Integer:
      return QStringLiteral("INTEGER");
    case ColumnType::SmallInteger:
      return QStringLiteral("SMALLINT");
    case ColumnType::Real:
      return QStringLiteral("DOUBLE PRECISION");
    case ColumnType::Text:
      return QStringLiteral("VARCHAR(%1)").arg(column.width) + key;
    case ColumnType::FixedText:
      return QStringLiteral("CHAR(%1)").arg(column.width) + key;
    case ColumnType::LongText:
      return QStringLiteral("TEXT");
    case ColumnType::YesNo:
      return QStringLiteral("BOOLEAN NOT NULL DEFAULT FALSE");
    case ColumnType::DateTime:
      return QStringLiteral("TIMESTAMP");
    case ColumnType::Date:
      return QStringLiteral("DATE");
    case ColumnType::Picture:
      return QStringLiteral("BYTEA");
    }
    Q_UNREACHABLE();
  }

  // pg_trgm is a trusted extension: the database's owner may install it. ILIKE finds the GIN
  // index by itself.
  QStringList supportObjects(const TableDefinition& table,
                             const QSet<QString>& existingObjects) const override {
    QStringList statements = SqlDialect::supportObjects(table, existingObjects);
    QStringList trigramIndexes;
    for (std::string_view column : table.searchedColumns) {
      const QString index =
          QStringLiteral("trgm_%1_%2").arg(toQString(table.name), toQString(column));
      if (!existingObjects.contains(index.toLower()))
        trigramIndexes << QStringLiteral(
                              "CREATE INDEX IF NOT EXISTS %1 ON %2 USING gin (%3 gin_trgm_ops)")
                              .arg(quote(index), quote(table.name), quote(column));
    }
    // The extension statement goes before the indexes that use gin_trgm_ops. It is emitted only
    // when at least one such index is to be made.
    if (!trigramIndexes.isEmpty())
      statements << QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm") << trigramIndexes;
    // The function and its trigger share one name, so finding that name among the trigger names
    // skips both statements.
    if (table.documentLines && !existingObjects.contains(postedLinesGuardName(table).toLower()))
      statements << postgresPostedLinesGuard(table);
    return statements;
  }

  QSet<QString> objectNames(Connection& connection) const override {
    // Covers the current schema's indexes and user triggers. tgisinternal filters out the triggers
    // PostgreSQL makes for constraints.
    return lowerCasedNames(connection.query(QStringLiteral(
        "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
        "UNION ALL SELECT t.tgname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
        "JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = current_schema() AND NOT t.tgisinternal")));
  }

  QStringList tableNames(Connection& connection) const override {
    return firstColumn(connection.query(
        QStringLiteral("SELECT table_name FROM information_schema.tables "
                       "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'")));
  }

  QStringList columnNames(Connection& connection, const QString& table) const override {
    return firstColumn(connection.query(
        QStringLiteral("SELECT column_name FROM information_schema.columns "
                       "WHERE table_schema = current_schema() AND table_name = :table "
                       "ORDER BY ordinal_position"),
        {{QStringLiteral("table"), table}}));
  }

  QSet<QString> wholeNumberColumns(Connection& connection, const QString& table) const override {
    // bigint is counted too, though columnType() never declares it.
    return lowerCasedNames(connection.query(
        QStringLiteral("SELECT column_name FROM information_schema.columns "
                       "WHERE table_schema = current_schema() AND table_name = :table "
                       "AND data_type IN ('integer', 'smallint', 'bigint')"),
        {{QStringLiteral("table"), table}}));
  }

  QStringList widenWholeNumberColumn(const TableDefinition& table,
                                     const ColumnDefinition& column) const override {
    const QString type = columnType(column);
    // The type changes in place, with each value cast by USING. PostgreSQL rebuilds the column's
    // indexes itself.
    return {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING CAST(%2 AS %3)")
                .arg(quote(table.name), quote(column.name), type)};
  }

  QString nullSafeEquals(const QString& left, const QString& right) const override {
    // IS NOT DISTINCT FROM takes two nulls as equal.
    return QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(left, right);
  }

  QStringList sessionSetup() const override {
    // Raising client_min_messages to warning hides notices, such as those from IF NOT EXISTS
    // meeting an object that already exists.
    return {QStringLiteral("SET client_min_messages TO warning")};
  }
};

} // namespace

// The function-local static is built once, on the first call, and C++ makes that initialisation
// thread-safe. The dialect holds no state after that.
const SqlDialect& sqliteDialect() {
  static const SqliteDialect dialect;
  return dialect;
}

const SqlDialect& postgresDialect() {
  static const PostgresDialect dialect;
  return dialect;
}

} // namespace veltra::store
