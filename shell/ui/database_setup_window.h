#pragma once

#include "widgets/settings_editors.h"

namespace veltra::shell {

// "Database Setup", opened from "Setup": the kind of main database, its server parameters
// and the sales screen type of this workstation. The main database is opened once per run,
// so a new kind or server takes effect at the next start, as the window says. Closing it
// saves the settings row. Below them the check of the stored totals and the maintenance
// rebuilds.
class DatabaseSetupWindow : public SettingsDialog {
  Q_OBJECT

public:
  explicit DatabaseSetupWindow(Session& session, QWidget* parent = nullptr);

private:
  QWidget* buildServerGroup();
  QWidget* buildDocumentNumbersGroup(Session& session);
};

} // namespace veltra::shell
