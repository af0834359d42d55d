#pragma once

#include "posting/document_posting.h"

namespace veltra::sales {

// A sales invoice as the posting path knows it: every posting of an invoice, from either
// screen, is stamped "SI", so that "Edit Invoice" undoes whichever wrote it.
inline posting::Document salesInvoiceDocument(int invoice) {
  return {QStringLiteral("SI"), QStringLiteral("Sales_Main"), QStringLiteral("Sales_Main_Id"),
          invoice};
}

} // namespace veltra::sales
