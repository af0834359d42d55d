#pragma once

namespace veltra::shell {
class Session;
}

namespace veltra::app {

// The record rules every window and posting relies on, hung on the shared record sets
// before anything opens them (the item rules come with the stock windows).
void installRecordRules(shell::Session& session);

} // namespace veltra::app
