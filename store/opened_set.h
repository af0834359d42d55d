#pragma once

#include "store/record_set.h"

namespace veltra::store {

// The set, opened first when it is closed: windows and operations that may be the first to
// use a shared set.
inline RecordSet& opened(RecordSet& set) {
  if (!set.isOpen())
    set.open();
  return set;
}

} // namespace veltra::store
