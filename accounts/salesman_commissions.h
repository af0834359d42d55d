#pragma once

#include "store/data_module.h"

namespace veltra::accounts {

// "Retrieve/Refresh": the current salesman's category rows are replaced by one row per
// category of the category table, in its order, each with commission 0. Amounts set
// before are lost, as the button says. Nothing happens without a current salesman.
void retrieveSalesmanCategories(store::DataModule& sdata);

// "Add Category": a row with commission 0 for each category the current salesman has no
// row for yet; returns how many were added.
int addMissingSalesmanCategories(store::DataModule& sdata);

} // namespace veltra::accounts
