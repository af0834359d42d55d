#pragma once

#include "store/connection.h"

namespace veltra::store {

// A unit of work: begun on construction, rolled back on destruction unless committed.
// Guards nest; an inner guard is a savepoint of the outer one.
class Transaction {
public:
  explicit Transaction(Connection& connection) : connection_(connection) {
    connection_.beginTransaction();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  ~Transaction() {
    if (open_) {
      try {
        connection_.rollbackTransaction();
      } catch (const std::exception&) {
        // The engine has already ended the transaction; nothing is left to undo.
      }
    }
  }

  void commit() {
    connection_.commitTransaction();
    open_ = false;
  }

private:
  Connection& connection_;
  bool open_ = true;
};

} // namespace veltra::store
