#pragma once

#include <QStyledItemDelegate>

namespace veltra::sales::ui {

// Draws in red a line sold below its cost (`p_price` above `Unit_Prince`).
class LinePriceDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace veltra::sales::ui
