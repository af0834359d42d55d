#pragma once

#include "accounts/party_ledger.h"
#include "shell/session.h"
#include "stock/item_rules.h"
#include "store/data_module.h"

#include <QThread>

#include <barrier>
#include <functional>

namespace veltra::test {

// A second workstation on the same database: its own data module, connections, record sets
// and session (the balance and item rules in place), running `work` on its own thread. An
// exception `work` throws ends up in `error`. Stations given one `opened` barrier start
// their work together, once every one of them has opened the database: opening installs
// the schema, whose statements lock whole tables against a posting under way.
class Station : public QThread {
public:
  using Work = std::function<void(shell::Session&)>;
  Station(const QString& dataFolder, Work work, std::barrier<>* opened = nullptr)
      : dataFolder_(dataFolder), work_(std::move(work)), opened_(opened) {}
  QString error;

protected:
  void run() override {
    bool arrived = false;
    try {
      store::DataModule sdata(dataFolder_);
      sdata.openCompanyDatabase();
      sdata.openMainDatabase();
      if (opened_) {
        arrived = true;
        opened_->arrive_and_wait();
      }
      shell::Session session(sdata);
      session.users().open();
      session.signedIn(QStringLiteral("Veltra Admin"), 1, 0);
      accounts::installBalanceRules(sdata);
      stock::installItemRules(sdata);
      work_(session);
    } catch (const std::exception& failure) {
      error = QString::fromUtf8(failure.what());
      if (opened_ && !arrived)
        opened_->arrive_and_drop();
    }
  }

private:
  QString dataFolder_;
  Work work_;
  std::barrier<>* opened_;
};

} // namespace veltra::test
