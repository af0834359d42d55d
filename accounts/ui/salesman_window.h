#pragma once

#include "accounts/ui/party_window_base.h"

namespace veltra::accounts {

// "Salesman File": the salesman list, the "Details" page and the "Commission" page with
// the salesman's commission per category.
class SalesmanWindow : public PartyWindowBase {
  Q_OBJECT

public:
  explicit SalesmanWindow(shell::Session& session, QWidget* parent = nullptr);

protected:
  void deleteCurrent() override;
  void prepareToShow() override;
  bool saveMore() override;

private:
  void buildDetails();
  QWidget* makeCommissionPage();
  store::RecordSet& categories();
};

} // namespace veltra::accounts
