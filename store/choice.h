#pragma once

#include <QString>

namespace veltra::store {

// One entry of a drop-down that stores a code and shows a name.
struct Choice {
  int id = 0;
  QString name;
};

} // namespace veltra::store
