#include "session/session.h"

namespace veltra::shell {

bool Session::has(const QString& right) {
  store::RecordSet& userRows = users();
  return signedIn_ && userRows.isOpen() && !userRows.isEmpty() && userRows.yes(right);
}

void Session::signedIn(const QString& userName, int userId, int salesmanId) {
  signedIn_ = true;
  userName_ = userName;
  userId_ = userId;
  salesmanId_ = salesmanId;
}

} // namespace veltra::shell
