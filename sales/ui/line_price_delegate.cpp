#include "sales/ui/line_price_delegate.h"

#include "store/field.h"
#include "widgets/record_set_model.h"

namespace veltra::sales::ui {

void LinePriceDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const auto* model = qobject_cast<const veltra::ui::RecordSetModel*>(index.model());
  if (!model)
    return;
  const double cost = store::asNumber(model->value(index.row(), QStringLiteral("p_price")));
  const double price = store::asNumber(model->value(index.row(), QStringLiteral("Unit_Prince")));
  if (cost > price)
    option->palette.setColor(QPalette::Text, Qt::red);
}

} // namespace veltra::sales::ui
