#pragma once

#include "session/session.h"
#include "widgets/record_set_model.h"

#include <QGroupBox>

class QLineEdit;
class QTableView;

namespace veltra::accounts {

// The party-search panel of a document screen: a search box, the grid of the shared party
// list and a box that adds a party by name. Enter or a double-click in the grid hands the
// current party to the window; Escape hides the panel.
class PartySearchPanel : public QGroupBox {
  Q_OBJECT

public:
  struct Setup {
    QString table;     // the shared party list: "Costumers", "Supliers"
    QString nameField; // searched and filled by the add box
    QList<veltra::ui::RecordSetModel::Column> columns;
    QString searchHint;
    QString addHint;      // empty: the panel only chooses
    QString objectPrefix; // "customer": "customerPanel", "customerSearch", "customerGrid"
  };

  PartySearchPanel(shell::Session& session, Setup setup, QWidget* parent = nullptr);
  void open();     // shown with an empty search box, focus on it
  void showOnly(); // shown, the focus stays where it is
  void reset();    // hidden, the search box and the party filter cleared
  store::RecordSet& parties();
  QTableView* grid() const { return grid_; }

Q_SIGNALS:
  void chosen();
  void dismissed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void search(const QString& text);
  void addParty();

  shell::Session& session_;
  Setup setup_;
  QLineEdit* search_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* newName_ = nullptr;
};

} // namespace veltra::accounts
