#pragma once

#include "stock/store_file_messages.h"

#include <QString>

// The fixed texts of the transfers, as the user reads them (the stores' own are in
// stock/store_file_messages.h).
namespace veltra::stock::messages {

// "Transfer Stock".
inline const QString transferWindowCaption = QStringLiteral("Transfer Stock");
inline const QString fromMainToStore = QStringLiteral("From Main to Store");
inline const QString fromStoreToStore = QStringLiteral("From Store to Store");
inline const QString fromStoreToMain = QStringLiteral("From Store To Main");
inline const QString selectStoreFirst = QStringLiteral("Please select the store first");
inline const QString allItemsTransferred = QStringLiteral("All Item Has been Transfer");
inline const QString noItemToTransfer = QStringLiteral("You are not Enter any Item to be transfer");
inline const QString confirmSaveTransfer = QStringLiteral("Are you sure to save");
inline const QString transferSaved = QStringLiteral("Transfer Saved");
inline const QString saveFirst = QStringLiteral("Please Save first");
inline const QString confirmTransferToNew =
    QStringLiteral("Are you sure to Tansfer to New Transfer");
inline const QString transferCreated = QStringLiteral("Transfer has been created");
inline const QString transferNotSaved = QStringLiteral("Transfer not save");
// Goods moved from a store into that same store would be booked as a transfer that moved
// nothing.
inline const QString sameStores =
    QStringLiteral("The goods cannot go to the store they come from.");
// A line whose item its source does not hold would move nothing while the saved transfer
// said it had moved.
inline QString notInSource(const QString& item, const QString& store) {
  return QStringLiteral("%1 is not in %2: nothing was transferred.")
      .arg(item, store.isEmpty() ? QStringLiteral("the item list")
                                 : QStringLiteral("the store ") + store);
}

// A line coming back into the main stock whose item the item list no longer has would take
// the goods out of the store and put them nowhere.
inline QString notInItemList(const QString& item) { return notInSource(item, QString()); }
// A line of nothing, or of less than nothing, would move goods the wrong way or not at all.
inline QString quantityNotAboveNought(const QString& item) {
  return QStringLiteral("%1: the quantity to transfer must be above 0.").arg(item);
}

} // namespace veltra::stock::messages
