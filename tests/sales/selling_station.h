#pragma once

#include "sales/sales_posting.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"
#include "tests/support/station.h"

#include <stdexcept>
#include <vector>

namespace veltra::sales {

// The sales rules and record sets of a station.
inline void openSales(shell::Session& session) {
  installSalesRules(session);
  salesHeaders(session.sdata()).open();
  salesLines(session.sdata()).open();
}

// A station posting `invoices` invoices to the customer, each with one line per item in the
// order given, at the item's price.
inline test::Station::Work sell(int customer, std::vector<int> items, int invoices) {
  return [customer, items, invoices](shell::Session& session) {
    openSales(session);
    store::RecordSet& headers = salesHeaders(session.sdata());
    store::RecordSet& lines = salesLines(session.sdata());
    for (int invoice = 0; invoice < invoices; ++invoice) {
      headers.insert();
      headers.setValue(QStringLiteral("Costumer_Id"), customer);
      headers.setValue(QStringLiteral("Costumer_Name"), QStringLiteral("Ali"));
      headers.save();
      for (int item : items) {
        lines.insert();
        lines.setValue(QStringLiteral("Sub_Catagory_id"), item);
        lines.setValue(QStringLiteral("Qty"), item);
        lines.setValue(QStringLiteral("freeqty"), invoice % 2);
        lines.save();
      }
      updateTotal(session);
      headers.edit();
      headers.setValue(QStringLiteral("Paid"), invoice % 7);
      headers.save();
      if (!postInvoice(session))
        throw std::runtime_error("an open invoice was not posted");
    }
  };
}

} // namespace veltra::sales
