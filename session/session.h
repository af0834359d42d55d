#pragma once

#include "store/data_module.h"

namespace veltra::shell {

// The signed-in session: who signed in, and their rights. The shared user record set may show
// any user ("User and Rights" moves it); the rights tested are always the signed-in user's,
// read from their row of `Users` each time, so a right changed for them counts at once.
class Session {
public:
  explicit Session(store::DataModule& sdata) : sdata_(sdata) {}

  store::DataModule& sdata() { return sdata_; }
  store::RecordSet& users() { return sdata_.recordSet(QStringLiteral("Users")); }

  // Whether the signed-in user has the right (a yes/no column of `Users`); false before
  // sign-in or when their row cannot be read.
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
