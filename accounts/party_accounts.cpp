/*
 * Small operations for the party windows: search filters, amount parsing, clearing of link fields,
 * delete checks, and the rules on the shared customers record set. installAccountRules installs
 * the balance rules and the cash journal fields. It then adds two field-change handlers that copy
 * a chosen area's or salesman's name onto the customer row.
 */
#include "accounts/party_accounts.h"

#include "accounts/account_messages.h"
#include "accounts/cash_journal.h"
#include "accounts/party_ledger.h"

#include <QLocale>

#include <cmath>

namespace veltra::accounts {

namespace {

// Each named field is set to a null value within one edit, and the row is saved at once.
void clearAndSave(store::RecordSet& rows, std::initializer_list<const char*> fields) {
  rows.edit();
  for (const char* field : fields)
    rows.setValue(QString::fromLatin1(field), QVariant());
  rows.save();
}

// The name of the row of `table` whose `key` is `id`, cut to what the copy can hold.
QString nameOf(store::Connection& main, const char* table, const char* key, const char* name,
               const QVariant& id, int width) {
  // A cleared choice gives an empty name without running a query.
  if (id.isNull())
    return {};
  const QVariant found = main.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id")
                                         .arg(store::SqlDialect::quote(std::string_view(name)),
                                              store::SqlDialect::quote(std::string_view(table)),
                                              store::SqlDialect::quote(std::string_view(key))),
                                     {{QStringLiteral("id"), id}});
  // The name is cut to width characters; both rules pass 255.
  return store::asText(found).left(width);
}

} // namespace

QString nameSearchFilter(const QString& column, const QString& typed) {
  if (typed.isEmpty())
    return {};
  QString literal = typed;
  // Doubling apostrophes keeps the typed text inside the literal: typed O'Neil gives col like
  // '*O''Neil*', with * as the wildcard on both sides.
  literal.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QStringLiteral("%1 like '*%2*'").arg(column, literal);
}

bool mayDeleteParty(const store::RecordSet& parties) { return parties.number(u"balance") == 0; }

double typedAmount(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty())
    return 0;
  bool ok = false;
  // The C locale fixes the decimal point, whatever the system locale: "12.5" reads as 12.5 while
  // "12,5" is refused. Infinities and NaN are refused as well.
  const double amount = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(amount))
    throw store::Refusal(messages::notANumber.arg(typed));
  return amount;
}

void unlinkSupplier(store::RecordSet& customers) {
  clearAndSave(customers, {"SupplierID", "SupplierName"});
}

void unlinkCustomer(store::RecordSet& suppliers) {
  clearAndSave(suppliers, {"CustomerID", "CustomerName"});
}

void removeCustomerSalesman(store::RecordSet& customers) {
  clearAndSave(customers, {"salesmanid", "salesmanname"});
}

void removeCustomerWhatsAppGroup(store::RecordSet& customers) {
  clearAndSave(customers, {"WhatsAppGroupId"});
}

QString customerWhatsAppNumber(store::Connection& main, const QVariant& customer) {
  return main
      .scalar(QStringLiteral(R"(SELECT "WhatsAppNo" FROM "Costumers" WHERE "Costumer_id" = :id)"),
              {{QStringLiteral("id"), customer}})
      .toString()
      .trimmed();
}

void checkAreaMayBeDeleted(store::Connection& main, const QVariant& areaId) {
  if (areaId.isNull())
    return;
  const int users =
      main.scalar(QStringLiteral(R"(SELECT count(*) FROM "Costumers" WHERE "areyaid" = :id)"),
                  {{QStringLiteral("id"), areaId}})
          .toInt();
  if (users > 0)
    throw store::Refusal(messages::areaInUse.arg(users));
}

void installAccountRules(store::DataModule& sdata) {
  installBalanceRules(sdata);
  installCashJournalFields(sdata);
  store::RecordSet& customers = sdata.recordSet(QStringLiteral("Costumers"));
  // The handlers keep a pointer to the data module and fetch its main connection at each change,
  // so the module must outlive the customers record set's handlers.
  store::DataModule* data = &sdata;
  customers.onFieldChange(QStringLiteral("areyaid"), [data](store::RecordSet& row) {
    row.setValue(QStringLiteral("areyaname"), nameOf(data->markitingAdo(), "Areafile", "ID",
                                                     "Areaname", row.value(u"areyaid"), 255));
  });
  customers.onFieldChange(QStringLiteral("salesmanid"), [data](store::RecordSet& row) {
    row.setValue(QStringLiteral("salesmanname"),
                 nameOf(data->markitingAdo(), "Salesmane", "Salesmane_id", "name",
                        row.value(u"salesmanid"), 255));
  });
}

} // namespace veltra::accounts
