/*
 * Signs in the user on the current row of the shared `Users` set and readies the session. After
 * the password check it fills the `Session`, asks the windows to apply rights, opens every shared
 * record set in the order of `kOpeningOrder` while reporting progress, then handles the optional
 * WhatsApp queue, writes the labels and recomputes party totals. The session is filled before
 * rights are applied because `Session::has` answers false until then.
 */
#include "shell/sign_in.h"

#include "accounts/party_totals.h"
#include "session/password.h"
#include "store/shared_record_sets.h"

#include <QDate>
#include <QDir>

namespace veltra::shell {

namespace {

struct OpeningGroup {
  std::initializer_list<const char*> recordSets;
  int progress; // after the group is open; 0 leaves the bar as it is
};

// The shared record sets a session works on, in the order they are opened.
const OpeningGroup kOpeningOrder[] = {
    {{"Stock", "Stock2", "Purchase_Main", "Sales_Main", "Purchase_Detial"}, 30},
    {{"Sales_Detial", "Demands_Main", "Deman_Detail", "Units", "Main_Catagory", "Costumers",
      "Supliers"},
     40},
    {{"Lastcodes", "Main_Catagory2", "Branch"}, 50},
    {{"Purchase_Main_Return", "Purchase_Detial_Return", "Sales_Main_Return", "Sales_Detial_Return",
      "Company", "Catagory_Flow", "Enventorymain", "Enventorydetails"},
     60},
    {{"Sales_Transection", "Purchase_Transection", "Rawmeterials", "Item_raw_meterials",
      "Pur_Main_Raw", "Cash_Transection"},
     70},
    {{"Users", "Cash_Accounts", "cashacounttransaction", "Salesmane", "Transfer_Main",
      "Transfer_Details", "Branch_stock"},
     80},
    {{"SalesMan_Transection", "Expancess", "Expancess_details", "Areafile", "Menufacturer",
      "Branch"},
     0},
};

// Hashes a password that an older database still holds as typed.
void storeHashedIfPlain(store::RecordSet& users, const QString& password) {
  // A value already in hash form is left alone, so only plain rows are rewritten, and only once.
  if (isPasswordHash(users.text(u"Password")))
    return;
  users.edit();
  users.setValue(QStringLiteral("Password"), hashPassword(password));
  users.save();
}

// A missing or null `smssystem` reads as 0, which leaves WhatsApp off.
int smsSystem(store::DataModule& sdata) {
  return sdata.companyAdo().scalar(QStringLiteral(R"(SELECT "smssystem" FROM "Company")")).toInt();
}

} // namespace

void pruneWhatsAppQueue(store::DataModule& sdata, const QDate& today) {
  // The comparison is strict: a row dated ten days before today stays, one dated eleven days
  // before goes.
  sdata.companyAdo().execute(
      QStringLiteral(R"(DELETE FROM "WhatsAppSend" WHERE "date1" < :oldest)"),
      {{QStringLiteral("oldest"), today.addDays(-10)}});
  store::RecordSet& queue = sdata.recordSet(QStringLiteral("WhatsAppSend"));
  // The filter is cleared and the set reopened so it shows the table as pruned.
  queue.setFilter(QString());
  queue.reopen();
}

bool signIn(Session& session, const QString& password, const SignInSteps& steps) {
  store::RecordSet& users = session.users();
  // Only the set's current row is checked; an empty set fails at once.
  if (users.isEmpty() || !passwordMatches(users.text(u"Password"), password))
    return false;
  storeHashedIfPlain(users, password);
  store::DataModule& sdata = session.sdata();

  // Backups made later go here; a folder that cannot be made is not this step's concern.
  QDir(sdata.dataFolder()).mkpath(QStringLiteral("Backup"));
  // Must come before `applyRights`: every right read through the session is false until it is
  // signed in.
  session.signedIn(users.text(u"User_Name"), users.integer(u"User_Id"),
                   users.integer(u"SalesManId"));
  steps.progress(10);
  steps.applyRights();
  steps.progress(10);

  for (const OpeningGroup& group : kOpeningOrder) {
    for (const char* name : group.recordSets)
      sdata.recordSet(QString::fromLatin1(name)).open();
    if (group.progress > 0)
      steps.progress(group.progress);
  }
  const bool whatsApp = smsSystem(sdata) == 1;
  if (whatsApp) {
    sdata.recordSet(QStringLiteral("WhatsAppGroupMain")).open();
    pruneWhatsAppQueue(sdata, QDate::currentDate());
  }
  for (const char* name : {"CurrencyFile", "Colors"})
    sdata.recordSet(QString::fromLatin1(name)).open();
  sdata.recordSet(store::sharedSets::users2).open();

  steps.writeLabels(users.integer(u"SalesManId"), users.text(u"User_Name"),
                    users.integer(u"User_Id"));
  for (const char* ledger : {"SalesMan_Transection", "Purchase_Transection"})
    sdata.recordSet(QString::fromLatin1(ledger)).reopen();
  store::recomputeSupplierTotals(sdata);
  store::recomputeCustomerTotals(sdata);
  steps.progress(90);
  steps.progress(100);
  steps.showWhatsAppMenu(whatsApp);
  return true;
}

} // namespace veltra::shell
