/*
 * Shows the users in a read-only grid and edits the rights, salesman link and list of users
 * through the current row of session.users(). The controls only display state. showCurrentUser
 * sets them from the record set under QSignalBlockers, and each user action calls a session
 * function inside run. run turns store::Error and std::exception into a message and returns false.
 * While the window is visible, the record set's rowsReset and currentChanged signals keep the
 * controls in step. Showing the window refreshes everything, and hiding it finishes the pending
 * user edit.
 */
#include "shell/ui/users_window.h"

#include "session/rights.h"
#include "session/users.h"
#include "store/errors.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace veltra::shell {

namespace {

// Three rights groups per grid row: group n goes to row n/3, column n%3. For example, the fifth
// group (n = 4) lands at row 1, column 1.
constexpr int kGroupColumns = 3;
constexpr int kUserNameLength = 50; // the width of `User_Name`

} // namespace

UsersWindow::UsersWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setWindowTitle(QStringLiteral("User and Rights"));

  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName(QStringLiteral("users"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("User Name")});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // Users are never deleted or renamed here: the grid only moves between them.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setMinimumWidth(220);
  connect(grid_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previousRow, int) {
            // Moving between the two cells of one row does not relocate the record set.
            if (row != previousRow)
              moveToGridRow(row);
          });

  newUserName_ = new QLineEdit(this);
  newUserName_->setObjectName(QStringLiteral("newUserName"));
  newUserName_->setMaxLength(kUserNameLength);
  auto* addUserButton = new QPushButton(QStringLiteral("Add User"), this);
  connect(newUserName_, &QLineEdit::returnPressed, this, &UsersWindow::addUserFromBox);
  connect(addUserButton, &QPushButton::clicked, this, &UsersWindow::addUserFromBox);
  auto* addRow = new QHBoxLayout;
  addRow->addWidget(newUserName_, 1);
  addRow->addWidget(addUserButton);

  auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
  auto* exitRow = new QHBoxLayout;
  exitRow->addStretch(1);
  exitRow->addWidget(exitButton);

  auto* layout = new QGridLayout(this);
  layout->addWidget(grid_, 0, 0);
  layout->addWidget(makeRightsPanel(), 0, 1);
  layout->addLayout(addRow, 1, 0);
  layout->addWidget(makeSalesmanRow(), 1, 1);
  layout->addWidget(makeCopyRightsRow(), 2, 1);
  layout->addLayout(exitRow, 3, 0, 1, 2);
  layout->setColumnStretch(1, 1);

  store::RecordSet& users = session_.users();
  connect(&users, &store::RecordSet::rowsReset, this, [this] {
    // While hidden the work is skipped, because showEvent's refresh catches up.
    if (isVisible()) {
      // fillGrid goes through run so a store error becomes a message. showCurrentUser then brings
      // the controls in line either way.
      run([this] { fillGrid(); });
      showCurrentUser();
    }
  });
  connect(&users, &store::RecordSet::currentChanged, this, [this] {
    if (isVisible())
      showCurrentUser();
  });
}

QWidget* UsersWindow::makeRightsPanel() {
  auto* panel = new QWidget(this);
  auto* groups = new QGridLayout(panel);
  groups->setContentsMargins(0, 0, 0, 0);
  QGroupBox* group = nullptr;
  QVBoxLayout* boxes = nullptr;
  int groupCount = 0;
  // Entries are taken in order, and a new group box starts whenever the group name differs from
  // the previous entry's. An entry whose group is not adjacent to the earlier ones of that group
  // gets a second box with the same title.
  for (const RightBox& right : rightBoxes()) {
    const QString groupName = QString::fromLatin1(right.group);
    if (!group || group->title() != groupName) {
      // The previous group is finished with a stretch so its boxes stay at the top.
      if (boxes)
        boxes->addStretch(1);
      group = new QGroupBox(groupName, panel);
      boxes = new QVBoxLayout(group);
      boxes->addLayout(makeGroupButtons(groupName, group));
      groups->addWidget(group, groupCount / kGroupColumns, groupCount % kGroupColumns);
      ++groupCount;
    }
    auto* box = new QCheckBox(QString::fromLatin1(right.caption), group);
    box->setObjectName(QString::fromLatin1(right.column));
    const QString column = QString::fromLatin1(right.column);
    connect(box, &QCheckBox::toggled, this, [this, column](bool checked) {
      // setRight failing puts the box back to the stored value.
      if (!run([&] { setRight(session_, column, checked); }))
        showCurrentUser(); // back to the stored value
    });
    boxes->addWidget(box);
    // rightBoxes_[i] pairs with rightBoxes()[i]. showCurrentUser depends on that order when it
    // reads each box's column.
    rightBoxes_.push_back(box);
  }
  if (boxes)
    boxes->addStretch(1);
  return panel;
}

// "All" and "None" tick or clear a whole group at once, instead of box by box.
QHBoxLayout* UsersWindow::makeGroupButtons(const QString& groupName, QWidget* group) {
  auto* row = new QHBoxLayout;
  // Two buttons per group, with object names such as "all <group>" and "none <group>".
  for (const bool granted : {true, false}) {
    auto* button = new QPushButton(granted ? QStringLiteral("All") : QStringLiteral("None"), group);
    button->setObjectName((granted ? QStringLiteral("all ") : QStringLiteral("none ")) + groupName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, groupName, granted] {
      // The boxes are reread from the row afterwards, success or failure, because the whole group
      // may have changed at once.
      run([&] { setGroupRights(session_, groupName, granted); });
      showCurrentUser();
    });
    row->addWidget(button);
    groupButtons_.push_back(button);
  }
  row->addStretch(1);
  return row;
}

// Another user's rights given to the chosen one in one step: a new clerk like the old.
QWidget* UsersWindow::makeCopyRightsRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  rightsSource_ = new QComboBox(row);
  rightsSource_->setObjectName(QStringLiteral("rightsSource"));
  rightsSource_->setMinimumContentsLength(20);
  auto* caption = new QLabel(QStringLiteral("Rights of"), row);
  caption->setBuddy(rightsSource_);
  auto* copy = new QPushButton(QStringLiteral("Copy Rights"), row);
  copy->setObjectName(QStringLiteral("copyRights"));
  copy->setAutoDefault(false);
  connect(copy, &QPushButton::clicked, this, &UsersWindow::copyChosenRights);
  layout->addWidget(caption);
  layout->addWidget(rightsSource_, 1);
  layout->addWidget(copy);
  // The copy button sits in groupButtons_ so that showCurrentUser enables it only while there is a
  // current user.
  groupButtons_.push_back(copy);
  return row;
}

void UsersWindow::copyChosenRights() {
  const int index = rightsSource_->currentIndex();
  // -1 means nothing is chosen, for example after a refill found the earlier choice gone.
  if (index < 0)
    return;
  // The item data holds the source user's id, set by fillRightsSources.
  run([&] { copyRights(session_, rightsSource_->itemData(index).toInt()); });
  showCurrentUser();
}

QWidget* UsersWindow::makeSalesmanRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  salesman_ = new QComboBox(row);
  salesman_->setObjectName(QStringLiteral("salesman"));
  salesman_->setMinimumContentsLength(20);
  auto* caption = new QLabel(QStringLiteral("Salesman"), row);
  caption->setBuddy(salesman_);
  // Chosen from the list, by mouse or keys; not when the window shows the current link.
  connect(salesman_, &QComboBox::activated, this, [this](int index) {
    // A failed link puts the combo back to the salesman the row still holds.
    if (index >= 0 && !run([&] { linkSalesman(session_, salesman_->itemData(index).toInt()); }))
      showCurrentUser();
  });

  // A clickable label in look, a button in behaviour, so the keyboard reaches it too.
  removeSalesman_ = new QPushButton(QStringLiteral("Remove Salesman Account"), row);
  removeSalesman_->setFlat(true);
  removeSalesman_->setCursor(Qt::PointingHandCursor);
  removeSalesman_->setStyleSheet(
      QStringLiteral("QPushButton { color: palette(link); text-decoration: underline; "
                     "border: none; padding: 2px; }"));
  connect(removeSalesman_, &QPushButton::clicked, this, &UsersWindow::removeSalesman);

  layout->addWidget(caption);
  layout->addWidget(salesman_, 1);
  layout->addWidget(removeSalesman_);
  return row;
}

void UsersWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void UsersWindow::hideEvent(QHideEvent* event) {
  // Hiding always goes ahead. A failed finish is only shown as a message.
  run([&] { finishUserEdit(session_); });
  QWidget::hideEvent(event);
}

void UsersWindow::refresh() {
  // All three steps share one run, so the first failure skips the rest. The salesmen are filled
  // first, because showCurrentUser looks up the row's salesman id among their item data.
  run([&] {
    fillSalesmen();
    refreshUsers(session_);
    fillGrid();
  });
  showCurrentUser();
}

void UsersWindow::fillGrid() {
  const std::vector<UserEntry> users = userList(session_);
  fillRightsSources(users);
  // Without the blocker, refilling would emit currentCellChanged and move the record set to
  // another user.
  const QSignalBlocker blocker(grid_);
  grid_->setRowCount(int(users.size()));
  for (int row = 0; row < int(users.size()); ++row) {
    auto* code = new QTableWidgetItem(QString::number(users[size_t(row)].id));
    // The id goes into UserRole so that gridRowOf and moveToGridRow compare numbers, not displayed
    // text.
    code->setData(Qt::UserRole, users[size_t(row)].id);
    grid_->setItem(row, 0, code);
    grid_->setItem(row, 1, new QTableWidgetItem(users[size_t(row)].name));
  }
}

void UsersWindow::fillRightsSources(const std::vector<UserEntry>& users) {
  const QSignalBlocker blocker(rightsSource_);
  // The earlier choice is kept by user id across the refill. If that user is gone, findData gives
  // -1 and nothing is chosen.
  const QVariant chosen = rightsSource_->currentData();
  rightsSource_->clear();
  for (const UserEntry& user : users)
    rightsSource_->addItem(user.name, user.id);
  rightsSource_->setCurrentIndex(chosen.isValid() ? rightsSource_->findData(chosen) : -1);
}

void UsersWindow::fillSalesmen() {
  const std::vector<SalesmanEntry> salesmen = salesmanList(session_);
  const QSignalBlocker blocker(salesman_);
  salesman_->clear();
  for (const SalesmanEntry& entry : salesmen)
    salesman_->addItem(entry.name, entry.id);
}

void UsersWindow::showCurrentUser() {
  store::RecordSet& users = session_.users();
  const bool hasRow = users.isOpen() && !users.isEmpty();
  const QVariant id = hasRow ? users.value(u"User_Id") : QVariant();

  int gridRow = gridRowOf(id);
  // One refill is tried. If the id is still missing, no grid row is made current.
  if (gridRow < 0 && !id.isNull()) { // a user added since the grid was filled
    run([this] { fillGrid(); });
    gridRow = gridRowOf(id);
  }
  {
    const QSignalBlocker blocker(grid_);
    if (gridRow >= 0) {
      // The column is kept, and max turns the -1 of "no current cell" into column 0.
      grid_->setCurrentCell(gridRow, std::max(grid_->currentColumn(), 0));
      grid_->scrollToItem(grid_->item(gridRow, 0));
    } else {
      grid_->setCurrentCell(-1, -1);
    }
  }

  const auto& rights = rightBoxes();
  for (size_t i = 0; i < rightBoxes_.size(); ++i) {
    const QSignalBlocker blocker(rightBoxes_[i]);
    // Each box is checked from its column in the current row. With no row, each is unchecked and
    // disabled.
    rightBoxes_[i]->setChecked(hasRow && users.yes(QString::fromLatin1(rights[i].column)));
    rightBoxes_[i]->setEnabled(hasRow);
  }

  const QSignalBlocker blocker(salesman_);
  const QVariant salesmanId = hasRow ? users.value(u"SalesManId") : QVariant();
  // A salesman id not found in the combo gives -1, which shows an empty choice.
  salesman_->setCurrentIndex(salesmanId.isNull() ? -1 : salesman_->findData(salesmanId.toInt()));
  salesman_->setEnabled(hasRow);
  removeSalesman_->setEnabled(hasRow);
  for (QPushButton* button : groupButtons_)
    button->setEnabled(hasRow);
}

int UsersWindow::gridRowOf(const QVariant& userId) const {
  // A null id stops the loop at once, so it gives -1 without scanning.
  for (int row = 0; row < grid_->rowCount() && !userId.isNull(); ++row)
    if (grid_->item(row, 0)->data(Qt::UserRole).toInt() == userId.toInt())
      return row;
  return -1;
}

void UsersWindow::moveToGridRow(int row) {
  if (row < 0)
    return;
  const QVariant id = grid_->item(row, 0)->data(Qt::UserRole);
  bool found = false;
  run([&] { found = session_.users().locate(QStringLiteral("User_Id"), id); });
  // refresh refills the grid and reselects whatever row the record set now holds.
  if (!found) // gone from the table, hidden by a filter or unreachable: show what there is
    refresh();
}

void UsersWindow::addUserFromBox() {
  // The name is cleared only when addUser succeeded, so a refused name stays in the box for
  // correction.
  if (run([&] { addUser(session_, newUserName_->text()); }))
    newUserName_->clear();
}

void UsersWindow::removeSalesman() {
  // The link is removed only after the user confirms.
  if (ui::confirm(this, userMessages::confirmUnlinkSalesman))
    run([&] { unlinkSalesman(session_); });
}

// Returns true when the command finished. store::Error is caught first and shows its own message,
// any other std::exception shows what(), and other exceptions are not caught here.
bool UsersWindow::run(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const store::Error& error) {
    ui::showMessage(this, error.message());
  } catch (const std::exception& error) {
    ui::showMessage(this, QString::fromLocal8Bit(error.what()));
  }
  return false;
}

} // namespace veltra::shell
