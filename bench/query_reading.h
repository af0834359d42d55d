#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

namespace veltra::bench {

// Runs the query and reads every value of every row, as a record set fetching it would;
// returns the number of rows, or -1 after marking the run as failed.
inline int fetchAll(benchmark::State& state, QSqlQuery& query) {
  if (!query.exec()) {
    state.SkipWithError(query.lastError().text().toUtf8().constData());
    return -1;
  }
  const int columns = query.record().count();
  int rows = 0;
  while (query.next()) {
    ++rows;
    for (int i = 0; i < columns; ++i) {
      QVariant value = query.value(i);
      benchmark::DoNotOptimize(value);
    }
  }
  return rows;
}

} // namespace veltra::bench
