#pragma once

#include "store/choice.h"
#include "store/connection.h"

#include <QString>

#include <vector>

namespace veltra::accounts {

using store::Choice;

// The drop-downs of the party and cash windows, in code order.
std::vector<Choice> areaChoices(store::Connection& main);
std::vector<Choice> salesmanChoices(store::Connection& main);
std::vector<Choice> whatsAppGroupChoices(store::Connection& main);
std::vector<Choice> currencyChoices(store::Connection& main);
std::vector<Choice> cashAccountChoices(store::Connection& main);

} // namespace veltra::accounts
