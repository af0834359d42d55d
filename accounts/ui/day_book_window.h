#pragma once

#include "accounts/day_book.h"
#include "accounts/ui/statement_fields.h"
#include "accounts/ui/work_rows_model.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QTableView;

namespace veltra::accounts {

// "Day Book": the documents of a period by section, with their cash, credit and totals,
// searched by description and number, printed on A4 or on the receipt roll.
class DayBookWindow : public QWidget {
  Q_OBJECT

public:
  static inline const QString caption = QStringLiteral("Day Book");

  explicit DayBookWindow(shell::Session& session, QWidget* parent = nullptr);

  PeriodFields* periodFields() const { return period_; }
  QCheckBox* sectionBox(DayBookSection section) const { return sections_.at(section); }
  QLineEdit* descriptionSearch() const { return descriptionSearch_; }
  QLineEdit* numberSearch() const { return numberSearch_; }
  QTableView* grid() const { return grid_; }

  void refresh();
  void print(bool thermal);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void showRows();

  shell::Session& session_;
  PeriodFields* period_;
  std::map<DayBookSection, QCheckBox*> sections_;
  QLineEdit* descriptionSearch_;
  QLineEdit* numberSearch_;
  WorkRowsModel* model_;
  QTableView* grid_;
};

} // namespace veltra::accounts
