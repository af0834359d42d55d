#pragma once

#include "session/session.h"
#include "session/users.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace veltra::shell {

// "User and Rights": the users in a grid over the shared user record set, and the rights
// and salesman link of its current row. Moving in the grid changes whose rights the window
// shows and edits, not who is signed in. Passwords are neither shown nor set here.
class UsersWindow : public QWidget {
  Q_OBJECT

public:
  explicit UsersWindow(Session& session, QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QWidget* makeRightsPanel();
  QWidget* makeSalesmanRow();
  QHBoxLayout* makeGroupButtons(const QString& groupName, QWidget* group);
  QWidget* makeCopyRightsRow();
  void refresh();
  void fillGrid();
  void fillSalesmen();
  void fillRightsSources(const std::vector<UserEntry>& users);
  void copyChosenRights();
  void showCurrentUser();
  int gridRowOf(const QVariant& userId) const;
  void moveToGridRow(int row);
  void addUserFromBox();
  void removeSalesman();
  // Runs a command, showing a refusal or database error instead of letting it escape;
  // false when it failed.
  bool run(const std::function<void()>& command);

  Session& session_;
  QTableWidget* grid_;
  QLineEdit* newUserName_;
  QComboBox* salesman_ = nullptr;
  QPushButton* removeSalesman_ = nullptr;
  QComboBox* rightsSource_ = nullptr;      // the user whose rights "Copy Rights" gives
  std::vector<QPushButton*> groupButtons_; // "All", "None" and "Copy Rights": a user is needed
  std::vector<QCheckBox*> rightBoxes_; // in the order of shell::rightBoxes()
};

} // namespace veltra::shell
