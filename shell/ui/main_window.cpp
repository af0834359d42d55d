#include "shell/ui/main_window.h"

#include "accounts/party_totals.h"
#include "session/main_window_settings.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/menu_mnemonics.h"
#include "shell/ui/picture_background.h"
#include "store/errors.h"
#include "widgets/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace veltra::shell {

namespace {

QString pathKey(const QStringList& menuPath) { return menuPath.join(QLatin1Char('\n')); }

// Captions are plain text: a literal '&' must not become an accelerator.
QString actionText(const QString& caption) { return withMnemonic(caption, -1); }

ui::WindowRegistry::Mode registryMode(WindowMode mode) {
  return mode == WindowMode::Modal ? ui::WindowRegistry::Mode::Modal
                                   : ui::WindowRegistry::Mode::Modeless;
}

} // namespace

MainWindow::MainWindow(Session& session, ui::WindowRegistry& registry, QWidget* parent)
    : QMainWindow(parent), session_(session), registry_(registry) {
  setWindowTitle(QStringLiteral("VeltraSoft"));
  registry_.setMainWindow(this);
  if (!registry_.has(QStringLiteral("About")))
    registry_.add(QStringLiteral("About"), [](QWidget* main) { return new AboutDialog(main); });

  setCentralWidget(new PictureBackground(this));
  reloadFrontImage();
  buildMenus();
  buildToolBars();

  userName_ = new QLabel(this);
  userName_->setObjectName(QStringLiteral("userName"));
  userId_ = new QLabel(this);
  userId_->setVisible(false);
  salesmanId_ = new QLabel(this);
  salesmanId_->setVisible(false);
  statusBar()->addPermanentWidget(userName_);
  statusBar()->setEnabled(false);

  addPreparationsOfTheShell();
  setCommandsEnabled(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::reloadFrontImage() {
  auto* background = static_cast<PictureBackground*>(centralWidget());
  try {
    background->setPicture(frontImage(session_.sdata().companyAdo()));
  } catch (const store::Error&) {
    background->setPicture({}); // no company database yet: the plain background
  }
}

QMenu* MainWindow::menuAt(const QStringList& path) {
  if (QAction* existing = menuActions_.value(pathKey(path)))
    return existing->menu();
  // No parent widget: a menu follows its parent's enabled state into its own item, and the
  // sign-in's rights on submenus and top menus must outlast the menu bar being switched on.
  auto* menu = new QMenu(actionText(path.last()));
  menus_.emplace_back(menu);
  if (path.size() == 1)
    menuBar()->addMenu(menu);
  else
    menuAt(path.first(path.size() - 1))->addMenu(menu);
  menuActions_.insert(pathKey(path), menu->menuAction());
  return menu;
}

void MainWindow::buildMenus() {
  for (const Command& entry : commands()) {
    if (entry.menuPath.isEmpty())
      continue;
    QMenu* menu = menuAt(entry.menuPath.first(entry.menuPath.size() - 1));
    QAction* item = menu->addAction(actionText(entry.menuPath.last()));
    const CommandId id = entry.id;
    const QString caption = entry.menuPath.last().trimmed();
    connect(item, &QAction::triggered, this, [this, id, caption] { run(id, caption); });
    menuActions_.insert(pathKey(entry.menuPath), item);
  }
  for (const MenuOnlyItem& extra : menuOnlyItems()) {
    QMenu* menu = menuAt(extra.menuPath.first(extra.menuPath.size() - 1));
    auto* item = new QAction(actionText(extra.menuPath.last()), menu);
    QStringList afterPath = extra.menuPath;
    afterPath.last() = extra.after;
    const QList<QAction*> items = menu->actions();
    const qsizetype after = items.indexOf(menuActions_.value(pathKey(afterPath)));
    menu->insertAction(after >= 0 && after + 1 < items.size() ? items.at(after + 1) : nullptr,
                       item);
    menuActions_.insert(pathKey(extra.menuPath), item);
  }
  for (const QStringList& hidden : menuItemsHiddenAtStart())
    if (QAction* item = action(hidden))
      item->setVisible(false);
  giveMnemonics(menuBar()->actions());
  // F10 opens the menu bar on its first menu, as on every desktop.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    const QList<QAction*> menus = menuBar()->actions();
    if (menuBar()->isEnabled() && !menus.isEmpty())
      menuBar()->setActiveAction(menus.first());
  });
}

void MainWindow::buildToolBars() {
  const QString titles[] = {QStringLiteral("Documents"), QStringLiteral("Statements")};
  for (int index = 0; index < 2; ++index) {
    if (index > 0)
      addToolBarBreak();
    QToolBar* bar = addToolBar(titles[index]);
    bar->setObjectName(QStringLiteral("toolBar%1").arg(index + 1));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBars_ << bar;
    for (const CommandId id : toolBarCommands(index)) {
      const Command& entry = command(id);
      if (id == CommandId::NormalPrinter)
        bar->addSeparator(); // the two printer-mode buttons stand apart
      // A button of its own, not the menu item, greyed by the sign-in as the item is; the
      // handler's right test still guards it.
      QAction* button = bar->addAction(actionText(entry.toolBarCaption));
      const QString caption = entry.toolBarCaption.trimmed();
      connect(button, &QAction::triggered, this, [this, id, caption] { run(id, caption); });
      toolBarActions_.insert(entry.toolBarCaption, button);
    }
  }
}

void MainWindow::setPreparation(CommandId id, Preparation preparation) {
  preparations_[id] = std::move(preparation);
}

void MainWindow::addPreparationsOfTheShell() {
  using enum CommandId;
  // The other commands' preparations come with their windows, through setPreparation.
  setPreparation(ExitApplication, [this](Opening&) { close(); });
  setPreparation(Login, [this](Opening&) { Q_EMIT loginRequested(); });
  setPreparation(UpdateCustomersBalances,
                 [this](Opening&) { store::recomputeCustomerTotals(session_.sdata()); });
  setPreparation(CustomersBalance,
                 [this](Opening&) { store::recomputeCustomerTotals(session_.sdata()); });
  setPreparation(UpdateTransactions, [this](Opening&) {
    store::updateTransactions(session_.sdata());
    ui::showMessage(this, commandMessages::transactionUpdated);
  });
  // A printer that is not installed leaves the default as it was, without a word.
  setPreparation(NormalPrinter, [this](Opening&) {
    switchPrinterMode(session_.sdata().companyAdo(), PrinterMode::Normal);
  });
  setPreparation(ThermalPrinter, [this](Opening&) {
    switchPrinterMode(session_.sdata().companyAdo(), PrinterMode::Thermal);
  });
}

void MainWindow::run(CommandId id, const QString& clickedCaption) {
  const Command& entry = command(id);
  for (const QString& right : rightsTestedBy(entry))
    if (!session_.has(right))
      return; // refused silently, as the menu would have been disabled
  Opening opening{entry.window, registryMode(entry.mode)};
  const auto preparation = preparations_.find(id);
  const bool hasPreparation = preparation != preparations_.end();
  // Nothing is prepared for a window that cannot open yet.
  if (opening.window.isEmpty() ? !hasPreparation : !registry_.has(opening.window)) {
    notAvailable(clickedCaption);
    return;
  }
  if (hasPreparation) {
    try {
      preparation->second(opening);
    } catch (const store::Error& error) {
      ui::showMessage(this, error.message());
      return;
    }
  }
  if (!opening.window.isEmpty() && !registry_.show(opening.window, opening.mode))
    notAvailable(clickedCaption);
}

void MainWindow::notAvailable(const QString& caption) {
  statusBar()->showMessage(QStringLiteral("\"%1\" is not available yet.").arg(caption), 10000);
}

void MainWindow::applyRights() {
  for (const MenuRight& rule : menuRights()) {
    QAction* item = action(rule.menuPath);
    if (!item)
      continue;
    const bool granted = session_.has(rule.right);
    if (rule.effect == RightEffect::Enables)
      item->setEnabled(granted);
    else
      item->setVisible(granted);
  }
  for (const int bar : {0, 1})
    for (const CommandId id : toolBarCommands(bar)) {
      const Command& entry = command(id);
      const QStringList tested = rightsTestedBy(entry);
      toolBarAction(entry.toolBarCaption)
          ->setEnabled(std::all_of(tested.begin(), tested.end(),
                                   [this](const QString& right) { return session_.has(right); }));
    }
  statusBar()->setEnabled(true);
}

void MainWindow::setSessionLabels(int salesmanId, const QString& userName, int userId) {
  salesmanId_->setNum(salesmanId);
  userName_->setText(userName);
  userId_->setNum(userId);
}

QString MainWindow::userNameLabel() const { return userName_->text(); }
int MainWindow::userIdLabel() const { return userId_->text().toInt(); }
int MainWindow::salesmanIdLabel() const { return salesmanId_->text().toInt(); }

void MainWindow::setWhatsAppMenuVisible(bool visible) {
  if (QAction* menu = action({QStringLiteral("WhatsApp")}))
    menu->setVisible(visible);
}

void MainWindow::setCommandsEnabled(bool enabled) {
  menuBar()->setEnabled(enabled);
  for (QToolBar* bar : std::as_const(toolBars_))
    bar->setEnabled(enabled);
}

QAction* MainWindow::action(const QStringList& menuPath) const {
  return menuActions_.value(pathKey(menuPath));
}

QAction* MainWindow::toolBarAction(const QString& caption) const {
  return toolBarActions_.value(caption);
}

QString MainWindow::statusText() const { return statusBar()->currentMessage(); }

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_)
    return;
  shownOnce_ = true;
  // Queued, so that the window is on the screen before the sign-in covers it.
  QTimer::singleShot(0, this, [this] { Q_EMIT firstShown(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The windows go first: some hold record sets of their own on the main database.
  registry_.destroyWindows();
  session_.sdata().closeMainDatabase();
  event->accept();
  QCoreApplication::quit();
}

} // namespace veltra::shell
