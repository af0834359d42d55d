#pragma once

#include "store/data_module.h"

namespace veltra::shell {

// The signed-in session. The user is the current row of the shared user record set, so a
// window that moves that record set changes who the rest of the system takes as the user;
// rights are read from that row each time they are tested.
class Session {
public:
  explicit Session(store::DataModule& sdata) : sdata_(sdata) {}

  store::DataModule& sdata() { return sdata_; }
  store::RecordSet& users() { return sdata_.recordSet(QStringLiteral("Users")); }

  // Whether the current user row has the right (a column of `Users`); false before sign-in.
  bool has(const QString& right);

  // The values the main window's labels hold from the last sign-in.
  bool isSignedIn() const { return signedIn_; }
  const QString& userName() const { return userName_; }
  int userId() const { return userId_; }
  int salesmanId() const { return salesmanId_; }
  void signedIn(const QString& userName, int userId, int salesmanId);

private:
  store::DataModule& sdata_;
  bool signedIn_ = false;
  QString userName_;
  int userId_ = 0;
  int salesmanId_ = 0;
};

} // namespace veltra::shell
