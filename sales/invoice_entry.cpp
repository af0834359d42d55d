/*
 * Carries out the sales invoice screen's edits on the shared header and line record sets, copying
 * from the company, customer, item and salesman data. Several operations first save or cancel a
 * pending line edit, or read the header and lines again from the database where other workstations
 * may have changed them. Several then edit and save, and some end with updateTotal. Company
 * settings are read again on each call rather than kept. The header view's filter is shared state:
 * startNewInvoice clears it, filterHeadersToStation sets it to the station, and prepareForPayment
 * narrows it to one invoice.
 */
#include "sales/invoice_entry.h"

#include "sales/sales_messages.h"
#include "sales/sales_record_sets.h"
#include "sales/sales_rules.h"

#include <QDate>

#include <optional>

namespace veltra::sales {
namespace {

using store::RecordSet;

// The screen's own company settings.
struct ScreenSettings {
  bool oneLinePerItem = false;   // `salesiteminsert`
  bool lastSalePrice = false;    // `lastsalesprice`
  bool salesmanRequired = false; // `salesmanmsg`
};

// Reads the first company row on every call; with no row, every setting keeps its false default,
// so one line per item, last-sale pricing and the required salesman all stay off.
ScreenSettings readScreenSettings(store::DataModule& sdata) {
  const store::QueryResult& company = sdata.companyRow();
  ScreenSettings settings;
  if (company.isEmpty())
    return settings;
  settings.oneLinePerItem = company.value(0, u"salesiteminsert").toBool();
  settings.lastSalePrice = company.value(0, u"lastsalesprice").toBool();
  settings.salesmanRequired = company.value(0, u"salesmanmsg").toBool();
  return settings;
}

// The salesman's name; nothing when there is no such salesman.
std::optional<QString> salesmanName(store::Connection& main, int salesman) {
  // Ids of zero or below mean no salesman and are not looked up.
  if (salesman <= 0)
    return std::nullopt;
  const store::QueryResult found =
      main.query(QStringLiteral(R"(SELECT "name" FROM "Salesmane" WHERE "Salesmane_id" = :id)"),
                 {{QStringLiteral("id"), salesman}});
  // An id with no row gives nothing too, which callers treat as no salesman.
  if (found.isEmpty())
    return std::nullopt;
  return store::asText(found.value(0, 0));
}

// Writes the id and the name together, so a name never outlives its salesman; (0, empty) clears
// both.
void setSalesman(RecordSet& header, int id, const QString& name) {
  header.setValue(QStringLiteral("salesman_id"), id);
  header.setValue(QStringLiteral("salesmanname"), name);
}

double linePrice(shell::Session& session, const RecordSet& item, const RecordSet& header) {
  // Indexed by the header's price type: 1 is wholesaleprice, 2 Unit_Prince, 3 and 4 the two extra
  // prices.
  static const char* const byType[] = {"Sales_Price", "wholesaleprice", "Unit_Prince",
                                       "SalesPrice1", "SalesPrice2"};
  const int type = header.integer(u"pricetype");
  // Types outside 1 to 4, including the new invoice's 0, fall back to the item's Sales_Price.
  double price = type <= 0 || type > 4 ? item.number(u"Sales_Price")
                                       : item.number(QString::fromLatin1(byType[type]));
  const double profit = header.number(u"ProfitPer");
  // A positive mark-up replaces the price-type price with cost plus that percentage: a cost of 80
  // with ProfitPer 25 gives 80 + 0.8 × 25 = 100.
  if (profit > 0) {
    const double cost = item.number(u"Unit_Prince");
    price = cost + cost / 100 * profit;
  }
  // With last-sale pricing on, the newest earlier line for this item and customer with a non-zero
  // quantity overrides both; with no such line, the price above stands.
  if (readScreenSettings(session.sdata()).lastSalePrice) {
    const store::QueryResult last = session.sdata().markitingAdo().query(
        QStringLiteral(
            R"(SELECT "Unit_Prince" FROM "Sales_Detial" WHERE "Sub_Catagory_id" = :item )"
            R"(AND "Costumer_Id" = :customer AND "Qty" <> 0 ORDER BY "Sales_id" DESC)"),
        {{QStringLiteral("item"), item.value(u"Sub_Catagory_id")},
         {QStringLiteral("customer"), header.integer(u"Costumer_Id")}});
    if (!last.isEmpty())
      price = store::asNumber(last.value(0, 0));
  }
  return price;
}

// Reads a shared list again, when a window has it open, to see other workstations' rows.
void reread(store::DataModule& sdata, const char* name) {
  RecordSet& list = sdata.recordSet(QString::fromLatin1(name));
  // A closed list is left closed.
  if (list.isOpen())
    list.reopen();
}

// Saves the header and reads the header view and the lines again as the database holds them,
// back on the invoice; false when the invoice is no longer there (another workstation removed
// it).
bool rereadInvoice(shell::Session& session) {
  // refresh tells whether the header row still exists; the lines are reopened either way.
  const bool found = salesHeaders(session.sdata()).refresh();
  salesLines(session.sdata()).reopen();
  return found;
}

qsizetype lineCount(shell::Session& session) {
  // Counts the lines in the database, not in the record set, so only saved lines count;
  // prepareForPayment saves the lines before asking.
  return qsizetype(store::asNumber(session.sdata().markitingAdo().scalar(
      QStringLiteral(R"(SELECT COUNT(*) FROM "Sales_Detial" WHERE "Sales_Main_Id" = :invoice)"),
      {{QStringLiteral("invoice"), salesHeaders(session.sdata()).value(u"Sales_Main_Id")}})));
}

} // namespace

void filterHeadersToStation(shell::Session& session, int invoice) {
  RecordSet& headers = salesHeaders(session.sdata());
  const int station = SalesSettings::read(session.sdata()).stationId;
  // Sorting by invoice id makes last() the station's highest-numbered invoice.
  headers.setSort(QStringLiteral("Sales_Main_Id"));
  headers.setFilter(QStringLiteral("POSID=%1").arg(station));
  if (!headers.isOpen())
    headers.open();
  // Invoice 0, or one not among this station's invoices, leaves the view on that last invoice.
  if (invoice == 0 || !headers.locate(QStringLiteral("Sales_Main_Id"), invoice))
    headers.last();
}

void startNewInvoice(shell::Session& session) {
  // Customers are read again, so that ones added at other workstations can be chosen on the new
  // invoice.
  reread(session.sdata(), "Costumers");
  RecordSet& headers = salesHeaders(session.sdata());
  headers.setFilter({});
  if (!headers.isOpen())
    headers.open();
  if (!salesLines(session.sdata()).isOpen())
    salesLines(session.sdata()).open();
  headers.insert();
  // Starts as a cash invoice: customer 0, today at midnight, this station, and price type 0, which
  // linePrice reads as Sales_Price.
  headers.setValue(QStringLiteral("Costumer_Name"), messages::cashCostumer + u' ');
  headers.setValue(QStringLiteral("Costumer_Id"), 0);
  headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  headers.setValue(QStringLiteral("POSID"), SalesSettings::read(session.sdata()).stationId);
  headers.setValue(QStringLiteral("pricetype"), 0);
  // A user who is no salesman leaves the invoice without one, so that no salesman earns by
  // sharing the user's number.
  const std::optional<QString> name =
      salesmanName(session.sdata().markitingAdo(), session.salesmanId());
  // The id is the user's only when salesmanName found a row; otherwise it is 0 and the name is
  // empty.
  setSalesman(headers, name ? session.salesmanId() : 0, name.value_or(QString()));
  headers.save();
  filterHeadersToStation(session);
}

bool invoiceIsSaved(shell::Session& session) {
  const RecordSet& headers = salesHeaders(session.sdata());
  // With no header row, the invoice reports as not saved; addItemLine and returnToCashCustomer
  // test for emptiness themselves.
  return !headers.isEmpty() && headers.number(u"Save1") != 0;
}

LineAdded addItemLine(shell::Session& session) {
  RecordSet& headers = salesHeaders(session.sdata());
  RecordSet& lines = salesLines(session.sdata());
  RecordSet& item = session.sdata().items();
  // With no header row there is no open invoice to add to, so this is reported as InvoiceSaved
  // too.
  if (headers.isEmpty() || invoiceIsSaved(session))
    return LineAdded::InvoiceSaved;
  reread(session.sdata(), "Main_Catagory");
  const QVariant code = item.value(u"Sub_Catagory_id");
  // A line still being edited is stored before the search and the insert.
  lines.save();
  // With one line per item, a match leaves the cursor on the existing line and adds nothing.
  if (readScreenSettings(session.sdata()).oneLinePerItem &&
      lines.locate(QStringLiteral("Sub_Catagory_id"), code))
    return LineAdded::AlreadyOnInvoice;
  // The invoice's first line re-dates the header to today.
  if (lines.isEmpty()) {
    headers.edit();
    headers.setValue(QStringLiteral("Date"), QDate::currentDate().startOfDay());
  }
  if (headers.isEditing())
    headers.save();

  lines.insert();
  const auto copy = [&](const char* lineField, const char* itemField) {
    lines.setValue(QString::fromLatin1(lineField), item.value(QString::fromLatin1(itemField)));
  };
  // p_price keeps the item's Unit_Prince, while the line's own Unit_Prince is set below to the
  // selling price.
  copy("Sub_Catagory_id", "Sub_Catagory_id");
  copy("Sub_Catagory_Name", "Arabic_Name");
  copy("Main_Catagory_id", "Main_Catagory_id");
  copy("Main_Catagory_Name", "Main_Catagory_name");
  copy("units_id", "Unit_Id");
  copy("barcode", "barcode");
  copy("dateexpiry", "expirydate");
  copy("batchno", "model");
  copy("menufacturer_id", "menufacturer_id");
  copy("menufacturer_name", "menufacturer_name");
  copy("p_price", "Unit_Prince");
  copy("color", "color");
  copy("location", "location");
  lines.setValue(QStringLiteral("User_ID"), session.userId());
  // Taken from the header as it stands; chooseCustomer changes only the header, so lines added
  // before it keep the earlier customer.
  lines.setValue(QStringLiteral("Costumer_Id"), headers.value(u"Costumer_Id"));
  lines.setValue(QStringLiteral("Costumer_Name"), headers.value(u"Costumer_Name"));
  lines.setValue(QStringLiteral("date"), QDate::currentDate().startOfDay());
  lines.setValue(QStringLiteral("sotreid"), 0);
  // Priced after the copies, from the header's price type, mark-up and customer.
  lines.setValue(QStringLiteral("Unit_Prince"), linePrice(session, item, headers));
  lines.save();
  return LineAdded::Added;
}

void chooseCustomer(shell::Session& session, RecordSet& customers) {
  RecordSet& header = salesHeaders(session.sdata());
  if (customers.isEmpty() || header.isEmpty())
    return;
  // Stops when another workstation removed the invoice, and edits the header only as the database
  // now holds it.
  if (!rereadInvoice(session))
    return;
  header.edit();
  const auto copy = [&](const char* headerField, const char* customerField) {
    header.setValue(QString::fromLatin1(headerField),
                    customers.value(QString::fromLatin1(customerField)));
  };
  // The price type, mark-up and balance come with the customer, so lines added later are priced
  // for this customer.
  copy("Costumer_Id", "Costumer_id");
  copy("Costumer_Name", "Costumer_name");
  copy("ProfitPer", "profitper");
  copy("Phone", "Costumer_Phone");
  copy("address", "Costumer_address");
  copy("pricetype", "pricetype");
  copy("pbalance", "netbalance");
  copy("WhatsAppNo", "WhatsAppNo");
  copy("InvoicePaymentDays", "InvoicePaymentDays");
  store::Connection& main = session.sdata().markitingAdo();
  // The customer's own salesman replaces the invoice's; an id with no row keeps the id with an
  // empty name.
  const int salesman = customers.integer(u"salesmanid");
  if (salesman > 0)
    setSalesman(header, salesman, salesmanName(main, salesman).value_or(QString()));
  // With still no salesman, the user's own salesman fills in when the user is a salesman.
  if (header.integer(u"salesman_id") < 1) {
    if (auto name = salesmanName(main, session.salesmanId()))
      setSalesman(header, session.salesmanId(), *name);
  }
  header.save();
}

void returnToCashCustomer(shell::Session& session) {
  RecordSet& header = salesHeaders(session.sdata());
  if (header.isEmpty() || invoiceIsSaved(session))
    return;
  header.edit();
  header.setValue(QStringLiteral("Costumer_Id"), 0);
  header.setValue(QStringLiteral("Costumer_Name"), messages::cashCustomer);
  // The customer's salesman is cleared, then the user's is set again when the user is a salesman.
  setSalesman(header, 0, QString());
  if (auto name = salesmanName(session.sdata().markitingAdo(), session.salesmanId()))
    setSalesman(header, session.salesmanId(), *name);
  header.save();
}

PaymentReadiness prepareForPayment(shell::Session& session) {
  RecordSet& header = salesHeaders(session.sdata());
  // Saved first, so the database count below includes the line being edited.
  salesLines(session.sdata()).save();
  if (!rereadInvoice(session) || invoiceIsSaved(session))
    return PaymentReadiness::NotOpen;
  if (lineCount(session) == 0)
    return PaymentReadiness::NoLines;
  updateTotal(session);
  if (readScreenSettings(session.sdata()).salesmanRequired && header.integer(u"salesman_id") == 0)
    return PaymentReadiness::NoSalesman;
  // A cash customer (id below 1) pays the whole net: a net of 250 sets Paid to 250. The filter
  // makes first() land on this invoice, and the view stays filtered to it afterwards.
  if (header.integer(u"Costumer_Id") < 1) {
    const int invoice = header.integer(u"Sales_Main_Id");
    header.setFilter(QStringLiteral("Sales_Main_Id = %1").arg(invoice));
    header.first();
    header.edit();
    header.setValue(QStringLiteral("Paid"), header.value(u"Net_Amount"));
    header.save();
  }
  return PaymentReadiness::Ready;
}

void applyPercentDiscount(shell::Session& session, double percent) {
  RecordSet& header = salesHeaders(session.sdata());
  header.edit();
  // Based on the stored net amount: a net of 200 at 10 percent gives an other discount of 20.
  header.setValue(QStringLiteral("otherdiscount"), header.number(u"Net_Amount") / 100 * percent);
  header.save();
}

void deleteCurrentLine(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  // A pending edit is cancelled, not saved, before anything is removed.
  if (lines.isEditing())
    lines.cancel();
  if (!lines.isEmpty()) {
    lines.remove();
    // If the row the cursor reaches after the removal has no item, that empty line goes as well.
    if (!lines.isEmpty() && lines.integer(u"Sub_Catagory_id") == 0)
      lines.remove();
  }
  updateTotal(session);
}

void discardLinesWithoutItem(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  // Nothing is removed while the lines are closed or being edited, or when the invoice is posted.
  if (!lines.isOpen() || lines.isEditing() || invoiceIsSaved(session))
    return;
  // Each locate finds the next line with item code 0; the loop ends when none is left.
  while (lines.locate(QStringLiteral("Sub_Catagory_id"), 0))
    lines.remove();
}

void deleteAllLines(shell::Session& session) {
  RecordSet& lines = salesLines(session.sdata());
  if (lines.isEditing())
    lines.cancel();
  // Each remove takes the current row, until the set is empty.
  lines.first();
  while (!lines.isEmpty())
    lines.remove();
  updateTotal(session);
}

double storesQuantity(store::Connection& main, int item) {
  // Adds Qty over every Branch_stock row of the item.
  return store::asNumber(main.scalar(
      QStringLiteral(R"(SELECT SUM("Qty") FROM "Branch_stock" WHERE "Sub_Catagory_id" = :item)"),
      {{QStringLiteral("item"), item}}));
}

bool goToInvoice(shell::Session& session, int invoice) {
  // Finds only invoices that the header view's current filter lets through.
  return salesHeaders(session.sdata()).locate(QStringLiteral("Sales_Main_Id"), invoice);
}

} // namespace veltra::sales
