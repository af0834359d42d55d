#pragma once

#include "accounts/ui/party_window_base.h"
#include "widgets/window_registry.h"

class QGroupBox;

namespace veltra::accounts {

// "Suppliers": the supplier list and the "Details" page. Also the supplier picker of
// other windows (PartyPicker modes).
class SuppliersWindow : public PartyWindowBase {
  Q_OBJECT

public:
  SuppliersWindow(shell::Session& session, ui::WindowRegistry& registry, QWidget* parent = nullptr);

protected:
  void deleteCurrent() override;
  void prepareToShow() override;

private:
  void buildDetails();
  void pickCustomer();

  ui::WindowRegistry& registry_;
  QGroupBox* openingBalance_ = nullptr;
};

} // namespace veltra::accounts
