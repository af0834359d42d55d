#pragma once

#include "session/session.h"
#include "store/recomputed_totals.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTableWidget;

namespace veltra::shell {

// "Check": every stored total that differs from its documents, found read-only when the
// window is shown. "Print" previews the list through the report engine; "Repair" rebuilds
// the totals from their documents, once confirmed, and checks again.
class TotalsCheckWindow : public QDialog {
  Q_OBJECT

public:
  explicit TotalsCheckWindow(Session& session, QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void check();
  void print();
  void repair();

  Session& session_;
  std::vector<store::Drift> drift_;
  QLabel* summary_;
  QTableWidget* list_;
};

} // namespace veltra::shell
