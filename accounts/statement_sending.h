#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::accounts {

// "Statment of " + the customer's name + ".pdf", with the characters a file name cannot
// hold (path separators, control characters) replaced by "_": a name never leads the file
// out of the documents folder.
QString statementFileName(const QString& customerName);

} // namespace veltra::accounts
