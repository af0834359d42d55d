#include "store/company_settings.h"

namespace veltra::store {

MainDatabaseSettings readMainDatabaseSettings(Connection& company) {
  const QueryResult row = company.query(QStringLiteral(
      R"(SELECT "databasetype", "server", "database", "sqlusername", "password" FROM "Company")"));
  MainDatabaseSettings settings;
  if (row.isEmpty())
    return settings;
  switch (row.value(0, 0).toInt()) {
  case 1:
    settings.kind = DatabaseKind::Server;
    break;
  case 2:
    settings.kind = DatabaseKind::Odbc;
    break;
  default: // any other value keeps the local file
    settings.kind = DatabaseKind::LocalFile;
  }
  settings.server = row.value(0, 1).toString();
  settings.database = row.value(0, 2).toString();
  settings.userName = row.value(0, 3).toString();
  settings.password = row.value(0, 4).toString();
  return settings;
}

void writeMainDatabaseSettings(Connection& company, const MainDatabaseSettings& settings) {
  company.execute(
      QStringLiteral(R"(UPDATE "Company" SET "databasetype" = :kind, "server" = :server, )"
                     R"("database" = :database, "sqlusername" = :user, "password" = :password)"),
      {{QStringLiteral("kind"), int(settings.kind)},
       {QStringLiteral("server"), settings.server},
       {QStringLiteral("database"), settings.database},
       {QStringLiteral("user"), settings.userName},
       {QStringLiteral("password"), settings.password}});
}

void ensureCompanyRow(Connection& company) {
  if (company.scalar(QStringLiteral(R"(SELECT count(*) FROM "Company")")).toInt() > 0)
    return;
  // A workstation starts as point of sale 1 on the local database, printing A4 invoices
  // from the normal sales window, with the WhatsApp queue off; yes/no settings start off.
  company.execute(
      QStringLiteral(
          R"(INSERT INTO "Company" ("Compnayname", "SalesInvoiceType", "POSID", "POSName", )"
          R"("databasetype", "SalesScreenType", "smssystem", "salestax", "paymentrecipt", )"
          R"("smslanguage", "server", "database", "sqlusername", "password") )"
          R"(VALUES (:name, 1, 1, 1, 0, 0, 0, 0, 0, 0, :server, :database, '', ''))"),
      {{QStringLiteral("name"), QStringLiteral("VeltraSoft")},
       {QStringLiteral("server"), QStringLiteral("localhost")},
       {QStringLiteral("database"), QStringLiteral("VeltraData")}});
}

bool hasCompanyRow(Connection& company) {
  return company.dialect().tableNames(company).contains(QStringLiteral("Company")) &&
         company.scalar(QStringLiteral(R"(SELECT count(*) FROM "Company")")).toInt() > 0;
}

} // namespace veltra::store
