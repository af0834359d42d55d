/*
 * Installs the record rules of each area on one session. The account and inventory count rules
 * receive only its data module, while the sales, sales return, purchase and purchase return rules
 * receive the whole session.
 */
#include "app/record_rules.h"

#include "accounts/party_accounts.h"
#include "sales/sales_return_rules.h"
#include "sales/sales_rules.h"
#include "shell/session.h"
#include "stock/inventory_count.h"
#include "stock/purchase_return_rules.h"
#include "stock/purchase_rules.h"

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
