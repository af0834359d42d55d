/*
 * Builds the purchase return's "Closing Invoice" panel by handing one SettlementPanel description
 * to the shared panel widget. The description holds the return header set it binds to, the caption
 * and object name, the amount rows, the save and cancel buttons with their object names, and the
 * return's line set. The panel does the editing and raises the signals; this function only
 * describes it, and the caller owns the result through the parent.
 */
#include "purchasing/ui/purchase_return_closing_panel.h"

#include "purchasing/purchase_return_record_sets.h"
#include "purchasing/ui/purchase_return_texts.h"

namespace veltra::stock::ui {

veltra::ui::SettlementPanel* makePurchaseReturnClosingPanel(shell::Session& session,
                                                            QWidget* parent) {
  using Row = veltra::ui::SettlementPanel::Row;
  // The third Row field set to true marks "Deduction" and "Recive" as the only boxes the user
  // types into. The other rows show the header's columns as they are. The trailing list hands over
  // the return's line set, so the panel can also save a line still being edited.
  return new veltra::ui::SettlementPanel(purchaseReturnHeaders(session.sdata()),
                                         {returnTexts::closingInvoice,
                                          QStringLiteral("closingPanel"),
                                          {Row{returnTexts::totalAmount, "Total_Amount"},
                                           Row{QStringLiteral("Deduction"), "deduction", true},
                                           Row{QStringLiteral("Net Amount"), "netamount"},
                                           Row{QStringLiteral("Recive"), "recive", true},
                                           Row{QStringLiteral("Remaing Amount"), "remainingamount"},
                                           // The header's save rule sets the tax from the company's
                                           // rate: a typed tax would not stay.
                                           Row{QStringLiteral("Tax"), "Tax"}},
                                          returnTexts::save,
                                          QStringLiteral("closeReturnButton"),
                                          returnTexts::cancel,
                                          QStringLiteral("cancelClosingButton"),
                                          {&purchaseReturnLines(session.sdata())}},
                                         parent);
}

} // namespace veltra::stock::ui
