/*
 * Builds the item's unit and colour boxes over the shared item record set. Each box gets a
 * function that lists its entries from the database and a function that writes a chosen entry into
 * the current item. The lambdas hold the session and the record set by reference, so both must
 * outlive the boxes.
 */
#include "stock/ui/look_up_boxes.h"

#include "stock/look_up_lists.h"

namespace veltra::stock::ui {

LookUpBox* makeUnitBox(shell::Session& session, QWidget* parent) {
  store::RecordSet& items = session.sdata().items();
  return new LookUpBox(
      items, QStringLiteral("Units"),
      [&session] {
        std::vector<LookUpBox::Entry> entries;
        for (const UnitEntry& unit : unitList(session.sdata().markitingAdo()))
          entries.emplace_back(unit.id, unit.name);
        return entries;
      },
      [&items](const LookUpBox::Entry& entry) {
        assignUnit(items, {entry.first.toInt(), entry.second});
      },
      parent);
}

LookUpBox* makeColorBox(shell::Session& session, QWidget* parent) {
  store::RecordSet& items = session.sdata().items();
  return new LookUpBox(
      items, QStringLiteral("color"),
      [&session] {
        std::vector<LookUpBox::Entry> entries;
        for (const QString& color : colorList(session.sdata().markitingAdo()))
          entries.emplace_back(color, color);
        return entries;
      },
      [&items](const LookUpBox::Entry& entry) { assignColor(items, entry.second); }, parent);
}

} // namespace veltra::stock::ui
