#pragma once

#include <span>
#include <string_view>

namespace veltra::store {

// The column types of the data model. Widths belong to the text types only.
enum class ColumnType {
  AutoNumber,
  Integer,
  SmallInteger,
  Real,
  Text,
  FixedText,
  LongText,
  YesNo,
  DateTime,
  Date,
  Picture,
};

struct ColumnDefinition {
  std::string_view name;
  ColumnType type;
  int width = 0;
  bool primaryKey = false;
};

// A table of document lines whose header says by `Save1` whether the document is posted.
// Once it is, no line may be added, removed, moved to another document or have one of
// `postedColumns` changed, whichever window, station or statement tries: the posting took
// exactly these lines into stock and ledgers.
struct DocumentLines {
  std::string_view headerTable;
  std::string_view headerKey;
  std::string_view headerLink; // the line's column holding its header's key
  std::span<const std::string_view> postedColumns;
};

// Which of the two databases a table lives in.
enum class DatabaseRole { Main, Company };

struct TableDefinition {
  std::string_view name;
  DatabaseRole role;
  std::span<const ColumnDefinition> columns;
  // Columns looked up by code or link; each gets its own index.
  std::span<const std::string_view> indexedColumns;
  // Text columns searched inside their values (`like '*text*'`); a trigram index serves them.
  std::span<const std::string_view> searchedColumns = {};
  const DocumentLines* documentLines = nullptr;

  // The key column, or nullptr for a table without one.
  const ColumnDefinition* primaryKey() const {
    for (const ColumnDefinition& column : columns)
      if (column.primaryKey)
        return &column;
    return nullptr;
  }
};

namespace columns {
constexpr ColumnDefinition autoKey(std::string_view name) {
  return {name, ColumnType::AutoNumber, 0, true};
}
constexpr ColumnDefinition autoNumber(std::string_view name) {
  return {name, ColumnType::AutoNumber};
}
constexpr ColumnDefinition integer(std::string_view name) { return {name, ColumnType::Integer}; }
constexpr ColumnDefinition smallInteger(std::string_view name) {
  return {name, ColumnType::SmallInteger};
}
constexpr ColumnDefinition real(std::string_view name) { return {name, ColumnType::Real}; }
constexpr ColumnDefinition text(std::string_view name, int width) {
  return {name, ColumnType::Text, width};
}
constexpr ColumnDefinition textKey(std::string_view name, int width) {
  return {name, ColumnType::Text, width, true};
}
constexpr ColumnDefinition fixedText(std::string_view name, int width) {
  return {name, ColumnType::FixedText, width};
}
constexpr ColumnDefinition longText(std::string_view name) { return {name, ColumnType::LongText}; }
constexpr ColumnDefinition yesNo(std::string_view name) { return {name, ColumnType::YesNo}; }
constexpr ColumnDefinition dateTime(std::string_view name) { return {name, ColumnType::DateTime}; }
constexpr ColumnDefinition date(std::string_view name) { return {name, ColumnType::Date}; }
constexpr ColumnDefinition picture(std::string_view name) { return {name, ColumnType::Picture}; }
} // namespace columns

} // namespace veltra::store
