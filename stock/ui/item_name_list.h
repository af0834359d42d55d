#pragma once

#include "store/connection.h"

#include <QAbstractListModel>

#include <functional>
#include <vector>

namespace veltra::stock::ui {

// Every item name in list (code) order for a drop-down, read a page at a time as the list
// is scrolled, so that a large item table is never held whole.
class ItemNameList : public QAbstractListModel {
  Q_OBJECT

public:
  explicit ItemNameList(std::function<store::Connection&()> connection, QObject* parent = nullptr);

  // Drops what was read and reads the first page again.
  void reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

private:
  static constexpr int kPage = 200;
  struct Name {
    QString text;
    QVariant code;
    QVariant row;
  };
  std::vector<Name> read(const Name* after) const;

  std::function<store::Connection&()> connection_;
  std::vector<Name> names_;
  bool complete_ = false;
};

} // namespace veltra::stock::ui
