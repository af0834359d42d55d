#include "store/sqlite_like.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <optional>

namespace veltra::store {

namespace {

QList<uint> lowerCodePoints(const unsigned char* text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text)).toLower().toUcs4();
}

// `%` any run of characters, `_` one character, the escape character makes the next one
// itself; the text and the pattern compared lower-cased, as the rule in memory does.
bool likeMatches(const QList<uint>& pattern, const QList<uint>& text, std::optional<uint> escape) {
  qsizetype p = 0;
  qsizetype t = 0;
  qsizetype star = -1; // where the pattern goes on after the last `%`
  qsizetype mark = 0;  // the text that `%` has taken up to
  while (t < text.size()) {
    if (p < pattern.size()) {
      const uint c = pattern[p];
      if (escape && c == *escape && p + 1 < pattern.size()) {
        if (pattern[p + 1] == text[t]) {
          p += 2;
          ++t;
          continue;
        }
      } else if (c == uint('%')) {
        star = ++p;
        mark = t;
        continue;
      } else if (c == uint('_') || c == text[t]) {
        ++p;
        ++t;
        continue;
      }
    }
    if (star < 0)
      return false;
    p = star;
    t = ++mark;
  }
  while (p < pattern.size() && pattern[p] == uint('%'))
    ++p;
  return p == pattern.size();
}

// like(pattern, text[, escape]), as SQLite calls it for `text LIKE pattern [ESCAPE e]`.
void like(sqlite3_context* context, int count, sqlite3_value** values) {
  for (int i = 0; i < count; ++i)
    if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
      sqlite3_result_null(context);
      return;
    }
  std::optional<uint> escape;
  if (count == 3) {
    const QList<uint> escaping = lowerCodePoints(sqlite3_value_text(values[2]));
    if (escaping.size() != 1) {
      sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
      return;
    }
    escape = escaping.front();
  }
  sqlite3_result_int(context, likeMatches(lowerCodePoints(sqlite3_value_text(values[0])),
                                          lowerCodePoints(sqlite3_value_text(values[1])), escape)
                                  ? 1
                                  : 0);
}

} // namespace

void useUnicodeLike(QSqlDatabase& database) {
  const QVariant handle = database.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    return;
  sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
  for (int arguments : {2, 3})
    sqlite3_create_function(connection, "like", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                            nullptr, &like, nullptr, nullptr);
}

} // namespace veltra::store
