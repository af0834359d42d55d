/*
 * Hangs each area's record rules on the shared record sets in one call: accounts and inventory
 * counts receive only the data module, while sales, sales returns, purchases and purchase returns
 * receive the whole session.
 */
#include "shell/record_rules.h"

#include "accounts/party_accounts.h"
#include "inventory/inventory_count.h"
#include "purchasing/purchase_return_rules.h"
#include "purchasing/purchase_rules.h"
#include "sales/sales_return_rules.h"
#include "sales/sales_rules.h"
#include "session/session.h"

namespace veltra::app {

void installRecordRules(shell::Session& session) {
  accounts::installAccountRules(session.sdata());
  sales::installSalesRules(session);
  sales::installSalesReturnRules(session);
  stock::installPurchaseRules(session);
  stock::installPurchaseReturnRules(session);
  stock::installInventoryCountRules(session.sdata());
}

} // namespace veltra::app
