#pragma once

#include "store/connection.h"

namespace veltra::store {

// The numbers typed in "DOC Refrencess", one per kind of document.
struct DocumentNumbers {
  qint64 purchase = 0;
  qint64 purchaseReturn = 0;
  qint64 sales = 0;
  qint64 salesReturn = 0;
};

// Re-seeds the automatic numbers of the four document headers, in one transaction: the number
// typed is the next number given, on a local file and on a server alike. A number at or
// below one already used never makes the engine give that number again: the next document
// then follows the highest number in use. Throws Refusal for a number below 1.
void reseedDocumentNumbers(Connection& main, const DocumentNumbers& numbers);

} // namespace veltra::store
