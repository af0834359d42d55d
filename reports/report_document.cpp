#include "reports/report_document.h"

#include <algorithm>
#include <cmath>

namespace veltra::reports {

QStringList ReportPage::lines() const {
  std::vector<const PageItem*> texts;
  for (const PageItem& item : items)
    if (item.kind == ReportElement::Kind::Text && !item.text.isEmpty())
      texts.push_back(&item);
  // Rows by their top edge to a tenth of a millimetre, then left to right.
  const auto row = [](const PageItem* item) { return std::lround(item->box.top() * 10); };
  std::stable_sort(texts.begin(), texts.end(), [&](const PageItem* a, const PageItem* b) {
    return row(a) != row(b) ? row(a) < row(b) : a->box.left() < b->box.left();
  });
  QStringList lines;
  long current = -1;
  for (const PageItem* item : texts) {
    if (lines.isEmpty() || row(item) != current)
      lines.append(item->text);
    else
      lines.last() += u' ' + item->text;
    current = row(item);
  }
  return lines;
}

} // namespace veltra::reports
