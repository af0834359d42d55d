#pragma once

namespace veltra::accounts {

// What a document settles with its party now, and what stays on the party's account. The
// cash party (no account, id below 1) settles the whole net amount with the document, so
// nothing is left that no account could hold; a party with an account settles what was
// typed and the rest stays outstanding. Applied by every document's save rule, so the figure
// follows the last change of the net amount, whichever box was typed last.
struct Settlement {
  double settled = 0;
  double remaining = 0;
};

inline Settlement settle(int partyId, double netAmount, double typed) {
  const double settled = partyId < 1 ? netAmount : typed;
  return {settled, netAmount - settled};
}

} // namespace veltra::accounts
