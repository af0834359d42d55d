/*
 * Rebuilds or tops up one salesman's commission rows, one per main category. Both entry points
 * first get the current salesman through currentSalesman, which saves a pending salesman edit so
 * that a new salesman already has its code. They then run their SQL in one transaction on the
 * marketing connection and reopen the category record set so it shows the new rows. The shared
 * INSERT…SELECT text is finished by each caller: retrieve adds only an ORDER BY after deleting the
 * salesman's rows, and add puts a NOT EXISTS filter in front so existing rows and their
 * commissions stay.
 */
#include "accounts/salesman_commissions.h"

#include "store/transaction.h"

namespace veltra::accounts {

namespace {

// The current salesman's code, saving a pending edit first so that a new salesman has one;
// an invalid value when there is no salesman row.
QVariant currentSalesman(store::DataModule& sdata) {
  // A closed record set, or one with no rows, yields no salesman, and both callers then do
  // nothing.
  store::RecordSet& salesmen = sdata.recordSet(QStringLiteral("Salesmane"));
  if (!salesmen.isOpen() || salesmen.isEmpty())
    return {};
  if (salesmen.isEditing())
    salesmen.save();
  return salesmen.value(u"Salesmane_id");
}

// The text ends open, with a trailing space, so that callers can append a WHERE and an ORDER BY.
// The salesman is cast to INTEGER so it compares as a number whatever type the QVariant carries,
// and every new row starts with commission 0.
const QString kAppendCategories = QStringLiteral(
    R"(INSERT INTO "Main_Catagory_Salesman" ("Salesmanid", "Main_Catagory_Id", "Name_Arabic", "Commision") )"
    R"(SELECT CAST(:salesman AS INTEGER), c."Main_Catagory_Id", c."Name_Arabic", 0 FROM "Main_Catagory" c )");

// Reopening reruns the record set's query so the rows just written appear; a closed set stays
// closed.
void showNewRows(store::DataModule& sdata) {
  store::RecordSet& categories = sdata.recordSet(QStringLiteral("Main_Catagory_Salesman"));
  if (categories.isOpen())
    categories.reopen();
}

} // namespace

void retrieveSalesmanCategories(store::DataModule& sdata) {
  const QVariant salesman = currentSalesman(sdata);
  if (salesman.isNull())
    return;
  store::RecordSet& categories = sdata.recordSet(QStringLiteral("Main_Catagory_Salesman"));
  if (categories.isEditing())
    categories.cancel(); // the row is about to go
  store::Connection& main = sdata.markitingAdo();
  // The commit is reached only after both statements have run, so the delete and the insert are
  // committed together.
  store::Transaction transaction(main);
  const store::SqlParameters parameters{{QStringLiteral("salesman"), salesman}};
  main.execute(
      QStringLiteral(R"(DELETE FROM "Main_Catagory_Salesman" WHERE "Salesmanid" = :salesman)"),
      parameters);
  main.execute(kAppendCategories + QStringLiteral(R"(ORDER BY c."Main_Catagory_Id")"), parameters);
  transaction.commit();
  showNewRows(sdata);
}

int addMissingSalesmanCategories(store::DataModule& sdata) {
  const QVariant salesman = currentSalesman(sdata);
  if (salesman.isNull())
    return 0;
  store::RecordSet& categories = sdata.recordSet(QStringLiteral("Main_Catagory_Salesman"));
  // Unlike the retrieve, a pending edit is saved here, because the existing rows stay and a typed
  // commission would otherwise be lost.
  if (categories.isEditing())
    categories.save();
  store::Connection& main = sdata.markitingAdo();
  store::Transaction transaction(main);
  // For example, with five categories of which the salesman already has three, two rows are
  // inserted and 2 is returned.
  const int added = main.execute(
      kAppendCategories +
          QStringLiteral(
              R"(WHERE NOT EXISTS (SELECT 1 FROM "Main_Catagory_Salesman" s )"
              R"(WHERE s."Salesmanid" = :salesman AND s."Main_Catagory_Id" = c."Main_Catagory_Id") )"
              R"(ORDER BY c."Main_Catagory_Id")"),
      {{QStringLiteral("salesman"), salesman}});
  transaction.commit();
  showNewRows(sdata);
  return added;
}

} // namespace veltra::accounts
