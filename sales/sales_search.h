#pragma once

#include <QDate>
#include <QString>

namespace veltra::sales {

// The filters of the sales search window on the shared invoice headers; each replaces the
// one before. A typed text only ever becomes a quoted value or a whole number, so that it
// selects and never changes the condition; an empty text means no filter.

// The invoice with that number; throws store::Refusal for a text that is no whole number.
QString invoiceNumberFilter(const QString& typed);
// Invoices whose customer name, or remarks, hold the text.
QString invoiceCustomerFilter(const QString& typed);
QString invoiceRemarksFilter(const QString& typed);
// The invoices of a station (`POSID`); throws store::Refusal for a text that is no whole number.
QString invoiceStationFilter(const QString& typed);
// Invoices dated from the first day to the last, both whole days.
QString invoiceDatesFilter(const QDate& from, const QDate& to);

} // namespace veltra::sales
