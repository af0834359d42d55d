#pragma once

#include "reports/report_data.h"
#include "reports/report_layout.h"

#include <QStringList>

namespace veltra::reports::testing {

// A master data set of the given columns and rows.
inline store::QueryResult table(QStringList columns, std::vector<QVariantList> rows) {
  return store::QueryResult(std::move(columns), std::move(rows));
}

// Texts of a test's expectations, written as plain literals.
inline QStringList strings(const std::vector<const char*>& texts) {
  QStringList list;
  for (const char* text : texts)
    list.append(QString::fromUtf8(text));
  return list;
}

// `count` rows of (no, amount): no = 1..count, amount = no.
inline store::QueryResult numbered(int count) {
  std::vector<QVariantList> rows;
  for (int no = 1; no <= count; ++no)
    rows.push_back({no, double(no)});
  return table({QStringLiteral("no"), QStringLiteral("amount")}, std::move(rows));
}

// A statement-like layout on a page of the given height: a title, a page header with the
// page's total so far, a detail with a running balance, a summary and "Page n of m".
inline ReportLayout statementLayout(double pageHeight) {
  ReportLayout layout;
  layout.title = QStringLiteral("Statement");
  layout.page = {QSizeF(148, pageHeight), 10, 10, 10, 10};
  layout.bands = {
      {BandKind::Title, 8, {text(0, 0, 128, 8, "Statement", {.pointSize = 12, .bold = true})}},
      {BandKind::ColumnHeader, 6, {text(0, 0, 20, 6, "No"), text(20, 0, 30, 6, "Amount")}},
      {BandKind::Detail,
       5,
       {text(0, 0, 20, 5, field(QStringLiteral("no"))),
        masked(20, 0, 30, 5, field(QStringLiteral("amount")), QStringLiteral("#.00")),
        masked(60, 0, 30, 5,
               sum(field(QStringLiteral("amount"))) + caption(QStringLiteral("Opening")),
               QStringLiteral("##,###,###.00"))}},
      {BandKind::Summary,
       6,
       {text(0, 0, 20, 6, "Total"),
        masked(20, 0, 30, 6, sum(field(QStringLiteral("amount"))), QStringLiteral("#.00"))}},
      {BandKind::PageFooter,
       6,
       {text(0, 0, 15, 6, "Page"), text(15, 0, 8, 6, pageNumber()), text(23, 0, 8, 6, "of"),
        text(31, 0, 8, 6, pageCount()), text(50, 0, 20, 6, "Page total"),
        masked(70, 0, 20, 6, sum(field(QStringLiteral("amount")), Scope::Page),
               QStringLiteral("0.00"))}},
  };
  return layout;
}

} // namespace veltra::reports::testing
