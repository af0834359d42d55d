#pragma once

#include "store/errors.h"

#include <QString>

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

// Whether the folder has no databases of a workstation yet.
bool isNewDataFolder(const QString& folder);

// Fills the main database of the data folder with a small shop and a few weeks of its
// history, signed in as the first user. Every document is entered on the shared record sets
// with the program's record rules and posted by the postings the windows use, so that every
// total agrees with its documents. Opens the databases as the program does and closes them
// again. Refuses (store::Refusal) a main database that holds a shop, changing nothing.
void makeDemoShop(const QString& folder);

} // namespace veltra::demo
