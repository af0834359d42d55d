#pragma once

#include "store/record_set.h"

namespace veltra::posting {

// Whether the headers' current row is a document still open (`Save1` 0) or posted (1).
inline bool isOpenDocument(const store::RecordSet& headers) {
  return headers.isOpen() && !headers.isEmpty() && headers.integer(u"Save1") == 0;
}
inline bool isPostedDocument(const store::RecordSet& headers) {
  return headers.isOpen() && !headers.isEmpty() && headers.integer(u"Save1") == 1;
}

} // namespace veltra::posting
