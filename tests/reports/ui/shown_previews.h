#pragma once

#include "widgets/report_preview.h"

#include <QApplication>

#include <vector>

namespace veltra::reports::testing {

// The report previews on the screen, oldest first.
inline std::vector<ui::ReportPreview*> shownPreviews() {
  std::vector<ui::ReportPreview*> previews;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* preview = qobject_cast<ui::ReportPreview*>(window); preview && preview->isVisible())
      previews.push_back(preview);
  return previews;
}

} // namespace veltra::reports::testing
