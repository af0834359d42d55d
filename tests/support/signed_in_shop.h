#pragma once

#include "session/first_user.h"
#include "session/session.h"
#include "tests/support/test_databases.h"

namespace veltra::test {

// A shop on a test database with a user signed in, for the tests of the rules and
// postings: the data module, its session and a connection to the main database.
class SignedInShop {
public:
  explicit SignedInShop(Backend backend, int salesmanId = 0)
      : database_(backend), sdata_(database_.dataFolder()) {
    sdata_.openCompanyDatabase();
    store::writeMainDatabaseSettings(sdata_.companyAdo(), database_.mainSettings());
    veltra::shell::openMainDatabase(sdata_);
    session_.users().open();
    session_.signedIn(QStringLiteral("Veltra Admin"), 1, salesmanId);
  }

  TestDatabase& database() { return database_; }
  store::DataModule& sdata() { return sdata_; }
  shell::Session& session() { return session_; }
  store::Connection& main() { return sdata_.markitingAdo(); }
  // A company setting, as "Setup" would store it.
  void setCompany(const QString& column, const QVariant& value) {
    sdata_.companyAdo().execute(
        QStringLiteral(R"(UPDATE "Company" SET %1 = :value)").arg(store::SqlDialect::quote(column)),
        {{QStringLiteral("value"), value}});
  }
  double number(const QString& sql, const store::SqlParameters& parameters = {}) {
    return store::asNumber(main().scalar(sql, parameters));
  }

private:
  TestDatabase database_;
  store::DataModule sdata_;
  shell::Session session_{sdata_};
};

} // namespace veltra::test
