#pragma once

#include "accounts/party_ledger.h"
#include "session/first_user.h"
#include "session/session.h"
#include "stock/item_rules.h"
#include "store/data_module.h"

#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <barrier>
#include <functional>
#include <initializer_list>

namespace veltra::test {

// A second workstation on the same database: its own data module, connections, record sets
// and session (the balance and item rules in place), running `work` on its own thread. An
// exception `work` throws ends up in `error`.
class Station : public QThread {
public:
  using Work = std::function<void(shell::Session&)>;
  Station(const QString& dataFolder, Work work) : dataFolder_(dataFolder), work_(std::move(work)) {}
  QString error;

protected:
  void run() override {
    try {
      store::DataModule sdata(dataFolder_);
      sdata.openCompanyDatabase();
      veltra::shell::openMainDatabase(sdata);
      shell::Session session(sdata);
      session.users().open();
      session.signedIn(QStringLiteral("Veltra Admin"), 1, 0);
      accounts::installBalanceRules(sdata);
      stock::installItemRules(sdata);
      work_(session);
    } catch (const std::exception& failure) {
      error = QString::fromUtf8(failure.what());
    }
  }

private:
  QString dataFolder_;
  Work work_;
};

// Starts the stations together and waits for every one; fails the test on a station's error.
inline void runTogether(std::initializer_list<Station*> stations) {
  for (Station* station : stations)
    station->start();
  for (Station* station : stations)
    station->wait();
  for (Station* station : stations)
    EXPECT_TRUE(station->error.isEmpty()) << station->error.toStdString();
}

// What two workstations did when they pressed "Save" together on one open document, then
// "Edit" together.
struct TwoStationsOutcome {
  int posted = 0;
  int reopened = 0;
  std::array<QString, 2> errors;
};

// Neither workstation failed, one posted the document and one reopened it.
inline void expectEachOnce(const TwoStationsOutcome& outcome) {
  EXPECT_TRUE(outcome.errors[0].isEmpty()) << outcome.errors[0].toStdString();
  EXPECT_TRUE(outcome.errors[1].isEmpty()) << outcome.errors[1].toStdString();
  EXPECT_EQ(outcome.posted, 1);
  EXPECT_EQ(outcome.reopened, 1);
}

// Two workstations on the database's last open document (every new workstation opens the
// last one): both `post` it at once, then `afterPosting` runs on the test's thread while they
// wait, then both `reopen` it at once. `post` finds the document itself.
inline TwoStationsOutcome postAndReopenFromTwoStations(
    const QString& dataFolder, const std::function<bool(shell::Session&)>& post,
    const std::function<bool(shell::Session&)>& reopen, const std::function<void()>& afterPosting) {
  std::barrier step(3);
  std::array<bool, 2> posted{}, reopened{};
  const auto station = [&](int index) {
    return [&, index](shell::Session& session) {
      // A station that fails leaves the steps, so that the others do not wait for it.
      const auto inStep = [&step](const std::function<void()>& action) {
        step.arrive_and_wait();
        try {
          action();
        } catch (...) {
          step.arrive_and_drop();
          throw;
        }
      };
      inStep([&] { posted[size_t(index)] = post(session); });
      step.arrive_and_wait(); // the posting is looked at
      inStep([&] { reopened[size_t(index)] = reopen(session); });
    };
  };
  Station first(dataFolder, station(0));
  Station second(dataFolder, station(1));
  first.start();
  second.start();
  step.arrive_and_wait(); // both post
  step.arrive_and_wait();
  afterPosting();
  step.arrive_and_wait(); // both reopen
  first.wait();
  second.wait();
  return {int(posted[0]) + int(posted[1]),
          int(reopened[0]) + int(reopened[1]),
          {first.error, second.error}};
}

} // namespace veltra::test
