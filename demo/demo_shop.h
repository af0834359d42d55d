#pragma once

#include "store/errors.h"

#include <QString>

namespace veltra::shell {
class Session;
}
namespace veltra::store {
class Connection;
}

namespace veltra::demo {

// The demo's users and their passwords (the README names them too).
inline const QString ownerName = QStringLiteral("Veltra Admin");
inline const QString ownerPassword = QStringLiteral("admin");
inline const QString cashierName = QStringLiteral("Cashier");
inline const QString cashierPassword = QStringLiteral("cashier");

inline const QString shopAlreadyThere = QStringLiteral(
    "This data folder already holds a shop; the demo shop is made only in a new one.");

// Whether the main database holds anything a shop entered: items, parties or documents.
bool holdsShop(store::Connection& main);

// Fills the open, empty main database of a signed-in session with a small shop and a few
// weeks of its history. Every document is entered on the shared record sets and posted by
// the postings the windows use, so that every total agrees with its documents. Expects the
// record rules the program installs. Refuses (store::Refusal) a database that holds a shop.
void makeDemoShop(shell::Session& session);

} // namespace veltra::demo
