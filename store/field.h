#pragma once

#include "store/schema/table_definition.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace veltra::store {

class RowReader;

enum class FieldKind { Stored, Lookup, Calculated };

// Where a look-up field finds its value: `resultColumn` of the `table` row whose `tableKey`
// equals this row's `keyField`.
struct LookupSource {
  QString keyField;
  QString table;
  QString tableKey;
  QString resultColumn;
};

// One field of a record set.
struct Field {
  QString name;
  ColumnType type = ColumnType::Integer;
  int width = 0;
  FieldKind kind = FieldKind::Stored;
  bool primaryKey = false;
  // How SQL reaches the field within the record set's query (table alias `t`); empty for a
  // calculated field that only C++ can compute.
  QString sqlExpression;
  LookupSource lookup;                               // look-up fields
  std::function<QVariant(const RowReader&)> formula; // calculated fields

  bool isReadOnly() const { return kind != FieldKind::Stored || type == ColumnType::AutoNumber; }
};

// A value as read from the database, in the field's own type: SQLite hands dates back as
// text, the server pads fixed-width text. Null stays null.
QVariant fromDatabase(const Field& field, const QVariant& value);

// A value assigned to the field, converted to its type; throws FieldError for a value the
// field cannot hold (a word for a number, a text longer than the column).
QVariant toFieldValue(const Field& field, const QVariant& value);

// The field's value as the rules read it: null reads as 0, empty, false.
double asNumber(const QVariant& value);
QString asText(const QVariant& value);

} // namespace veltra::store
