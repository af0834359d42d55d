#pragma once

#include "session/session.h"

#include <functional>

namespace veltra::shell {

// What the sign-in asks of the windows, in the order it needs it.
struct SignInSteps {
  std::function<void(int percent)> progress;
  std::function<void()> applyRights; // to the main window and the other windows
  std::function<void(int salesmanId, const QString& userName, int userId)> writeLabels;
  std::function<void(bool visible)> showWhatsAppMenu;
};

// Signs in the current row of the shared user record set with the typed password: false
// when the password does not match (nothing else happens). Otherwise opens the shared
// record sets in their fixed order, prunes the WhatsApp queue, recomputes the party
// totals and fills the session. A password still stored as typed is stored hashed from
// now on. A record set that cannot be opened throws DatabaseError.
bool signIn(Session& session, const QString& password, const SignInSteps& steps);

// Removes the WhatsApp queue rows dated more than ten days before `today`.
void pruneWhatsAppQueue(store::DataModule& sdata, const QDate& today);

} // namespace veltra::shell
