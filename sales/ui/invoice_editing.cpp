#include "sales/ui/invoice_editing.h"

#include "sales/invoice_entry.h"
#include "sales/sales_messages.h"
#include "sales/sales_posting.h"
#include "sales/sales_record_sets.h"
#include "widgets/messages.h"

namespace veltra::sales::ui {

void editCurrentInvoice(QWidget* parent, shell::Session& session) {
  if (!invoiceIsSaved(session) || !veltra::ui::confirm(parent, messages::confirmEdit))
    return;
  if (!reopenInvoice(session))
    return;
  store::RecordSet& headers = salesHeaders(session.sdata());
  const int invoice = headers.integer(u"Sales_Main_Id");
  headers.setFilter(QStringLiteral("Sales_Main_Id = %1").arg(invoice));
  headers.first();
  veltra::ui::showMessage(parent, messages::readyForEditing);
}

} // namespace veltra::sales::ui
