#include "purchasing/purchase_entry.h"

#include "posting/document_state.h"
#include "purchasing/purchase_messages.h"
#include "purchasing/purchase_record_sets.h"
#include "purchasing/purchase_rules.h"
#include "stock/item_filters.h"
#include "store/opened_set.h"
#include "store/transaction.h"

#include <QDate>

namespace veltra::stock {
namespace {

using store::RecordSet;

// Gives every line of the invoice the header's supplier; each line is saved through its
// rules, so a supplier's per-unit discount applies to the lines it already has.
void giveLinesTheSupplier(shell::Session& session) {
  RecordSet& header = purchaseHeaders(session.sdata());
  RecordSet& lines = store::opened(purchaseLines(session.sdata()));
  for (lines.first(); !lines.atEnd(); lines.next()) {
    lines.edit();
    lines.setValue(QStringLiteral("Suplier_ID"), header.value(u"Supler_id"));
    lines.setValue(QStringLiteral("Suplier_Name"), header.value(u"Suplier_Name"));
    lines.save();
  }
}

// The currency's rate into the header, when the currency is in the list; the rate stays as
// it was otherwise.
void takeCurrencyRate(store::Connection& main, RecordSet& header) {
  const store::QueryResult currency =
      main.query(QStringLiteral(R"(SELECT "Rate" FROM "CurrencyFile" WHERE "Id" = :id)"),
                 {{QStringLiteral("id"), header.value(u"currencyid")}});
  if (!currency.isEmpty())
    header.setValue(QStringLiteral("CurrencyRat"), currency.value(0, 0));
}

bool hasOpenInvoice(shell::Session& session) {
  return posting::isOpenDocument(purchaseHeaders(session.sdata()));
}

bool findItem(shell::Session& session, const QString& field, const QString& typed) {
  RecordSet& items = store::opened(session.sdata().items());
  if (!items.filter().isEmpty())
    items.setFilter({});
  return items.locate(field, typed);
}

} // namespace

void preparePurchaseScreen(shell::Session& session) {
  RecordSet& headers = purchaseHeaders(session.sdata());
  headers.setSort(QStringLiteral("Purchase_Main_Id"));
  headers.reopen();
  purchaseLines(session.sdata()).reopen();
  headers.last();
}

void startPurchaseInvoice(shell::Session& session) {
  RecordSet& headers = store::opened(purchaseHeaders(session.sdata()));
  store::opened(purchaseLines(session.sdata()));
  headers.insert();
  headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  headers.setValue(QStringLiteral("Supler_id"), 0);
  headers.setValue(QStringLiteral("Suplier_Name"), messages::cashSupplier);
  headers.save();
  headers.refresh();
}

bool purchaseIsPosted(shell::Session& session) {
  return posting::isPostedDocument(purchaseHeaders(session.sdata()));
}

void choosePurchaseSupplier(shell::Session& session, RecordSet& suppliers) {
  if (!hasOpenInvoice(session) || suppliers.isEmpty())
    return;
  RecordSet& header = purchaseHeaders(session.sdata());
  store::Transaction transaction(session.sdata().markitingAdo());
  header.edit();
  header.setValue(QStringLiteral("Supler_id"), suppliers.value(u"Suplier_id"));
  header.setValue(QStringLiteral("Suplier_Name"), suppliers.value(u"Suplier_name"));
  header.setValue(QStringLiteral("currencyid"), suppliers.value(u"CurrencyId"));
  header.setValue(QStringLiteral("Pbalance"), suppliers.number(u"balance"));
  takeCurrencyRate(session.sdata().markitingAdo(), header);
  header.save();
  giveLinesTheSupplier(session);
  transaction.commit();
}

void returnToCashSupplier(shell::Session& session) {
  if (!hasOpenInvoice(session))
    return;
  RecordSet& header = purchaseHeaders(session.sdata());
  store::Transaction transaction(session.sdata().markitingAdo());
  header.edit();
  header.setValue(QStringLiteral("Supler_id"), 0);
  header.setValue(QStringLiteral("Suplier_Name"), messages::cashSupplier);
  header.save();
  giveLinesTheSupplier(session);
  transaction.commit();
}

void choosePurchaseCurrency(shell::Session& session, int currency) {
  if (!hasOpenInvoice(session))
    return;
  RecordSet& header = purchaseHeaders(session.sdata());
  header.edit();
  header.setValue(QStringLiteral("currencyid"), currency);
  takeCurrencyRate(session.sdata().markitingAdo(), header);
  header.save();
}

const std::vector<std::pair<QString, QString>> purchaseLineFieldsFromItem{
    {QStringLiteral("Sub_Catagory_id"), QStringLiteral("Sub_Catagory_id")},
    {QStringLiteral("units_id"), QStringLiteral("Unit_Id")},
    {QStringLiteral("Main_Catagory_id"), QStringLiteral("Main_Catagory_id")},
    {QStringLiteral("Main_Catagory_Name"), QStringLiteral("Main_Catagory_Name")},
    {QStringLiteral("Sub_Catagory_Name"), QStringLiteral("Arabic_Name")},
    {QStringLiteral("Unit_Prince"), QStringLiteral("Unit_Prince")},
    {QStringLiteral("sale_price"), QStringLiteral("Sales_Price")},
    {QStringLiteral("costprice"), QStringLiteral("Unit_Prince")},
    {QStringLiteral("wholesaleprice"), QStringLiteral("wholesaleprice")},
    {QStringLiteral("location"), QStringLiteral("location")},
    {QStringLiteral("SalesPrice1"), QStringLiteral("SalesPrice1")},
    {QStringLiteral("SalesPrice2"), QStringLiteral("SalesPrice2")},
};

bool addItemAsPurchaseLine(shell::Session& session) {
  RecordSet& header = purchaseHeaders(session.sdata());
  RecordSet& item = session.sdata().items();
  if (!hasOpenInvoice(session) || !item.isOpen() || item.isEmpty())
    return false;
  if (header.isEditing())
    header.save();
  RecordSet& lines = store::opened(purchaseLines(session.sdata()));
  lines.insert();
  for (const auto& [lineField, itemField] : purchaseLineFieldsFromItem)
    lines.setValue(lineField, item.value(itemField));
  lines.save();
  return true;
}

bool findItemByBarcode(shell::Session& session, const QString& typed) {
  return findItem(session, QStringLiteral("barcode"), typed);
}

bool findItemByCode(shell::Session& session, const QString& typed) {
  return findItem(session, QStringLiteral("Sub_Catagory_id"), typed.trimmed());
}

void deletePurchaseLine(shell::Session& session, bool confirmed) {
  if (!hasOpenInvoice(session))
    return;
  RecordSet& lines = store::opened(purchaseLines(session.sdata()));
  // A line still being added is deleted by dropping it; cancelling moves to another line.
  const bool adding = lines.state() == store::RecordSetState::Inserting;
  if (lines.isEditing())
    lines.cancel();
  store::Transaction transaction(session.sdata().markitingAdo());
  if (confirmed && !adding && !lines.isEmpty())
    lines.remove();
  totalPurchaseLines(session.sdata());
  transaction.commit();
}

void deleteAllPurchaseLines(shell::Session& session) {
  if (!hasOpenInvoice(session))
    return;
  RecordSet& header = purchaseHeaders(session.sdata());
  RecordSet& lines = store::opened(purchaseLines(session.sdata()));
  if (lines.isEditing())
    lines.cancel();
  store::Transaction transaction(session.sdata().markitingAdo());
  lines.first();
  while (!lines.isEmpty())
    lines.remove();
  header.edit();
  for (const char* amount :
       {"Total_Amount", "discount", "Net_Amount", "paid", "outstanding", "FAmount"})
    header.setValue(QString::fromLatin1(amount), 0);
  header.save();
  transaction.commit();
  lines.reopen();
}

double purchaseQuantity(shell::Session& session) {
  const RecordSet& header = purchaseHeaders(session.sdata());
  if (!header.isOpen() || header.isEmpty())
    return 0;
  return store::asNumber(session.sdata().markitingAdo().scalar(
      QStringLiteral(
          R"(SELECT SUM("Qty") FROM "Purchase_Detial" WHERE "Purchase_Main_ID" = :invoice)"),
      {{QStringLiteral("invoice"), header.value(u"Purchase_Main_Id")}}));
}

bool goToPurchase(shell::Session& session, int invoice) {
  return store::opened(purchaseHeaders(session.sdata()))
      .locate(QStringLiteral("Purchase_Main_Id"), invoice);
}

QString purchaseItemFilter(const QString& typed, bool partial) {
  const QString pattern = partial ? u'*' + typed + u'*' : typed + u'*';
  return QStringLiteral("[Arabic_Name]  like ") + quoted(pattern) +
         QStringLiteral(" or [barcode] = ") + quoted(typed);
}

QString purchaseListFilter(const QString& typed) {
  return typed.isEmpty() ? QString()
                         : QStringLiteral("[Suplier_Name]  like ") + quoted(u'*' + typed + u'*');
}

} // namespace veltra::stock
