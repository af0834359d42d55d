/*
 * Loads the id and name pairs for the drop-downs of the account windows. Each public function
 * names a table with its key and name columns, and one shared query reads those pairs ordered by
 * key into `Choice` values.
 */
#include "accounts/choice_lists.h"

namespace veltra::accounts {

namespace {

std::vector<Choice> choices(store::Connection& main, const char* table, const char* key,
                            const char* name) {
  using store::SqlDialect;
  // Table and column names cannot be bound as parameters, so they are quoted into the text. Only
  // the fixed literals of this file reach this point.
  const store::QueryResult rows = main.query(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                                                 .arg(SqlDialect::quote(std::string_view(key)),
                                                      SqlDialect::quote(std::string_view(name)),
                                                      SqlDialect::quote(std::string_view(table))));
  std::vector<Choice> list;
  // An empty table gives an empty list; each row becomes one `Choice` of an integer key and its
  // name.
  list.reserve(size_t(rows.rowCount()));
  for (qsizetype row = 0; row < rows.rowCount(); ++row)
    list.push_back({rows.value(row, 0).toInt(), rows.value(row, 1).toString()});
  return list;
}

} // namespace

std::vector<Choice> areaChoices(store::Connection& main) {
  return choices(main, "Areafile", "ID", "Areaname");
}

std::vector<Choice> salesmanChoices(store::Connection& main) {
  return choices(main, "Salesmane", "Salesmane_id", "name");
}

std::vector<Choice> whatsAppGroupChoices(store::Connection& main) {
  return choices(main, "WhatsAppGroupMain", "Id", "GroupdName");
}

std::vector<Choice> currencyChoices(store::Connection& main) {
  return choices(main, "CurrencyFile", "Id", "CurrencyName");
}

std::vector<Choice> cashAccountChoices(store::Connection& main) {
  return choices(main, "Cash_Accounts", "ID", "accountname");
}

} // namespace veltra::accounts
