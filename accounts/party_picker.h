#pragma once

#include "store/data_module.h"

#include <QString>

#include <functional>
#include <map>

namespace veltra::accounts {

// The mode words a caller puts into a party window before opening it as a picker.
namespace pickerModes {
inline const QString cashCustomer = QStringLiteral("cashcust");
inline const QString salesInvoice = QStringLiteral("sal");
inline const QString salesReturn = QStringLiteral("sal_ret");
inline const QString linkCustomer = QStringLiteral("LinkCus");
inline const QString recovery = QStringLiteral("recovery");
inline const QString cashSupplier = QStringLiteral("cashsupl");
inline const QString linkSupplier = QStringLiteral("LinkSup");
inline const QString purchaseReturn = QStringLiteral("pur_return");
inline const QString salesInvoiceSalesman = QStringLiteral("salman");
inline const QString cashSalesman = QStringLiteral("cashsalesman");
} // namespace pickerModes

// The hidden mode field of a party window and what each mode does with the chosen row.
// The window that receives the choice adds its mode's action; a mode without one does
// nothing, so a picker opened for a window that is not there changes no data.
class PartyPicker {
public:
  using Action = std::function<void(store::RecordSet& chosen)>;

  void setAction(const QString& mode, Action action) { actions_[mode] = std::move(action); }
  bool hasAction(const QString& mode) const { return actions_.count(mode) > 0; }

  void setMode(const QString& mode) { mode_ = mode; }
  const QString& mode() const { return mode_; }
  bool isPicking() const { return !mode_.isEmpty(); }

  // Clears the mode, then runs its action on the chosen row; false when the mode has none.
  bool choose(store::RecordSet& chosen);

private:
  QString mode_;
  std::map<QString, Action> actions_;
};

// The modes whose targets this subsystem owns. Customers: "LinkCus" (the supplier being
// edited takes the chosen customer) and "recovery" (nothing is read back). Suppliers:
// "LinkSup" (the customer being edited takes the chosen supplier).
void addCustomerPickerActions(PartyPicker& picker, store::DataModule& sdata);
void addSupplierPickerActions(PartyPicker& picker, store::DataModule& sdata);

} // namespace veltra::accounts
