#pragma once

#include "store/query_result.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <map>

namespace veltra::reports {

// What a layout is filled from: the master data set (one detail band per row, in its
// order), named single-row data sets (the company row, the invoice header) and the captions
// the calling window pushes (period, titles, opening balance, amount in words).
struct ReportData {
  store::QueryResult master{{}, {}};
  std::map<QString, store::QueryResult> rows;
  std::map<QString, QVariant> captions;
  QDateTime printedAt = QDateTime::currentDateTime();
};

} // namespace veltra::reports
