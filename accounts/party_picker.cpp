#include "accounts/party_picker.h"

#include "accounts/party_accounts.h"

#include <utility>

namespace veltra::accounts {

namespace {

// Writes the chosen party's code and name into the link columns of the row being edited
// in `target`; a target with no row takes nothing. The name copy is narrower than the
// party's own name column, so a long name is cut to fit rather than refused.
void link(store::RecordSet& target, const QString& idField, const QString& nameField,
          const QVariant& id, const QString& name) {
  if (!target.isOpen() || target.isEmpty())
    return;
  target.edit();
  const store::Field* nameColumn = target.findField(nameField);
  target.setValue(idField, id);
  target.setValue(nameField,
                  nameColumn && nameColumn->width > 0 ? name.left(nameColumn->width) : name);
  target.save();
}

} // namespace

bool PartyPicker::choose(store::RecordSet& chosen) {
  const QString mode = std::exchange(mode_, QString());
  const auto action = actions_.find(mode);
  if (mode.isEmpty() || action == actions_.end() || chosen.isEmpty())
    return false;
  action->second(chosen);
  return true;
}

void addCustomerPickerActions(PartyPicker& picker, store::DataModule& sdata) {
  store::DataModule* data = &sdata;
  picker.setAction(pickerModes::linkCustomer, [data](store::RecordSet& customer) {
    link(data->recordSet(QStringLiteral("Supliers")), QStringLiteral("CustomerID"),
         QStringLiteral("CustomerName"), customer.value(u"Costumer_id"),
         customer.text(u"Costumer_name"));
  });
  // The collection window reads nothing back: the code is typed into its line.
  picker.setAction(pickerModes::recovery, [](store::RecordSet&) {});
}

void addSupplierPickerActions(PartyPicker& picker, store::DataModule& sdata) {
  store::DataModule* data = &sdata;
  picker.setAction(pickerModes::linkSupplier, [data](store::RecordSet& supplier) {
    link(data->recordSet(QStringLiteral("Costumers")), QStringLiteral("SupplierID"),
         QStringLiteral("SupplierName"), supplier.value(u"Suplier_id"),
         supplier.text(u"Suplier_name"));
  });
}

} // namespace veltra::accounts
