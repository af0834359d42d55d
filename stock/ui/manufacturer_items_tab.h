#pragma once

#include "session/session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace veltra::stock::ui {

// The "Manufacture" tab of "Stock": the manufacturers with a search box; choosing one shows
// its items (a filter of the shared item record set) and their quantity and cost totals.
class ManufacturerItemsTab : public QWidget {
  Q_OBJECT

public:
  explicit ManufacturerItemsTab(shell::Session& session, QWidget* parent = nullptr);
  void open();
  // Empties the search box and takes its filter off the shared manufacturer list.
  void clearSearch();
  void applyRights();

private:
  void showMakerItems();

  shell::Session& session_;
  QLineEdit* search_;
  QTableView* makers_;
  QTableView* items_;
  QLabel* totalQuantity_;
  QLabel* totalValue_;
  QLabel* valueCaption_;
};

} // namespace veltra::stock::ui
