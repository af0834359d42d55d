#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::accounts {

// The list filter behind a party window's search box: the rows whose `column` holds the
// typed text anywhere. The text reaches the filter as a quoted literal, so an apostrophe
// or a filter word in it is only text. An empty box gives no filter.
QString nameSearchFilter(const QString& column, const QString& typed);

// A customer or supplier may be deleted only while its balance is exactly 0.
bool mayDeleteParty(const store::RecordSet& parties);

// An amount typed into a box; an empty box is 0. Anything else that is not a number is
// refused with a message naming the text.
double typedAmount(const QString& typed);

// The small changes the customer and supplier windows make and save at once.
void unlinkSupplier(store::RecordSet& customers);         // clears `SupplierID`, `SupplierName`
void unlinkCustomer(store::RecordSet& suppliers);         // clears `CustomerID`, `CustomerName`
void removeCustomerSalesman(store::RecordSet& customers); // clears `salesmanid`, `salesmanname`
void removeCustomerWhatsAppGroup(store::RecordSet& customers);

// The customer's `WhatsAppNo`, trimmed; empty for a customer without one.
QString customerWhatsAppNumber(store::Connection& main, const QVariant& customer);

// Refuses to delete an area that customers still belong to.
void checkAreaMayBeDeleted(store::Connection& main, const QVariant& areaId);

// Every rule of the party accounts on the shared record sets: the balance rule, the area
// and salesman names copied onto a customer row when its area or salesman is chosen (so
// that lists showing the copies agree with the choice), and the cash journals' balances.
void installAccountRules(store::DataModule& sdata);

} // namespace veltra::accounts
