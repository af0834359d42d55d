#pragma once

#include "shell/ui/settings_editors.h"

namespace veltra::shell {

// "Database Setup", opened from "Setup": the kind of main database, its server parameters
// and the sales screen type of this workstation. The main database is opened once per run,
// so a new kind or server takes effect at the next start, as the window says. Closing it
// saves the settings row. The maintenance operations' controls stay disabled until those
// operations exist.
class DatabaseSetupWindow : public SettingsDialog {
  Q_OBJECT

public:
  explicit DatabaseSetupWindow(Session& session, QWidget* parent = nullptr);

private:
  QWidget* buildServerGroup();
  QWidget* buildDocumentNumbersGroup();
};

} // namespace veltra::shell
