#pragma once

#include "accounts/ui/party_search_panel.h"

namespace veltra::sales::ui {

// The customer-search panel: a search box, the customer grid and "Add new Customer".
// Enter or a double-click in the grid hands the current customer to the window.
class CustomerPanel : public accounts::PartySearchPanel {
  Q_OBJECT

public:
  CustomerPanel(shell::Session& session, QWidget* parent = nullptr);
  store::RecordSet& customers() { return parties(); }
};

} // namespace veltra::sales::ui
