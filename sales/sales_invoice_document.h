#pragma once

#include "posting/document_posting.h"
#include "sales/sales_record_sets.h"

#include <optional>

namespace veltra::sales {

// A sales invoice as the posting path knows it: every posting of an invoice, from either
// screen, is stamped "SI", so that "Edit Invoice" undoes whichever wrote it.
inline posting::Document salesInvoiceDocument(int invoice) {
  return {QStringLiteral("SI"), QStringLiteral("Sales_Main"), QStringLiteral("Sales_Main_Id"),
          invoice};
}

// The number of the current invoice, as a posting takes it: the edits in progress on its header
// and lines saved first. Nothing when there is no invoice.
inline std::optional<int> invoiceToPost(store::DataModule& sdata) {
  store::RecordSet& headers = salesHeaders(sdata);
  headers.save();
  salesLines(sdata).save();
  if (headers.isEmpty())
    return std::nullopt;
  return headers.integer(u"Sales_Main_Id");
}

} // namespace veltra::sales
