#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::accounts {

// "Statment of " + the customer's name + ".pdf", with the characters a file name cannot
// hold (path separators, control characters) replaced by "_": a name never leads the file
// out of the documents folder.
QString statementFileName(const QString& customerName);

// Queues the statement's PDF for the customer's WhatsApp number; false, queueing nothing,
// when the number has fewer than 7 characters.
bool queueStatementFile(store::DataModule& sdata, int customerId, const QString& path);

// Whether the WhatsApp feature is switched on for this workstation (`smssystem` = 1).
bool whatsAppEnabled(store::DataModule& sdata);

} // namespace veltra::accounts
