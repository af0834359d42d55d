#pragma once

#include <QString>

namespace veltra::reports {

// An amount in English capitals as invoices print it: groups of billions, millions,
// thousands and units, then "." and the two decimals, then one space:
// 1234.5 is "ONE THOUSAND,TWO HUNDRED THIRTY FOUR .50 ", 0 is ".00 ". Amounts from 0 to
// 999999999999.99; outside that range the text is empty.
QString amountInWords(double amount);

} // namespace veltra::reports
