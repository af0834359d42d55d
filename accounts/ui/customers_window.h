#pragma once

#include "accounts/ui/party_window_base.h"
#include "widgets/window_registry.h"

class QGroupBox;
class QPushButton;

namespace veltra::accounts {

// "Customers": the customer list and the "Detials" page of the current customer. Also the
// customer picker of other windows (PartyPicker modes).
class CustomersWindow : public PartyWindowBase {
  Q_OBJECT

public:
  CustomersWindow(shell::Session& session, ui::WindowRegistry& registry, QWidget* parent = nullptr);

protected:
  void deleteCurrent() override;
  void prepareToShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildDetails();
  QPushButton* smallButton(const QString& caption, const QString& name);
  void pickSupplier();
  void confirmAndRun(const QString& question, void (*change)(store::RecordSet&));

  ui::WindowRegistry& registry_;
  QGroupBox* openingBalance_ = nullptr;
  QPushButton* unlinkSupplier_ = nullptr;
};

} // namespace veltra::accounts
