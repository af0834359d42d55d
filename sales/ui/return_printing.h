#pragma once

#include "session/session.h"

class QWidget;

namespace veltra::sales::ui {

// "&Print" of the sales return window: the current saved return on the company's return
// receipt, the A4 and A5 receipts previewed, the roll printed on the default printer; types 3
// and 5 print nothing. Errors throw.
void printCurrentReturn(QWidget* parent, shell::Session& session);

// The WhatsApp icon: the current return's receipt written as "Sales Return Invoice # N.pdf"
// in the user's documents folder; then, while the company uses the WhatsApp queue and the user
// agrees, the file queued for the customer's WhatsApp number. Refusals throw.
void sendCurrentReturnToWhatsApp(QWidget* parent, shell::Session& session);

} // namespace veltra::sales::ui
