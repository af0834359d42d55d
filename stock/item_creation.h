#pragma once

#include "store/data_module.h"

namespace veltra::stock {

// "Creat New Item" refused a barcode that an item already has; the window shows the message
// and puts that item's secondary name into its name box.
class DuplicateBarcode : public store::Refusal {
public:
  explicit DuplicateBarcode(QString existingName);
  const QString& existingName() const { return existingName_; }

private:
  QString existingName_;
};

// Creates an item from a name and an optional barcode on the shared item record set, which
// is left unfiltered with the new item current. The item gets the first category and the
// first manufacturer, its row number as its code, and the typed barcode or, when none was
// typed, its code written as text. Returns the new code. A blank name is refused with
// "Enter Item Name"; a barcode some item has already throws DuplicateBarcode (the cursor is
// then on that item); a name or barcode longer than its column throws store::FieldError.
int createItem(store::DataModule& sdata, const QString& name, const QString& barcode);

// "Save" of "Add New Item": the current item needs a category and a name; saves it.
void saveAddedItem(store::RecordSet& items);

// "Save" of the Items tab: the current item needs a name; saves it.
void saveItem(store::RecordSet& items);

} // namespace veltra::stock
