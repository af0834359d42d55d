/*
 * Turns a layout and its data into pages of placed items. A Filler walks the master rows once,
 * opening each page with its title, headers and column headings. It places group footers and
 * headers when the group value changes, and adds each detail record into every SUM and COUNT
 * before printing it. When the next band does not fit, it breaks to a new page. Items that mention
 * the page count are recorded as they are placed and rewritten after the last page, once the count
 * is known. fillReport keeps the pages; placeBands runs the same fill and keeps the record of
 * bands and values.
 */
#include "reports/report_filler.h"

#include "reports/number_mask.h"
#include "reports/placed_bands.h"
#include "reports/value_text.h"

#include <limits>
#include <unordered_map>

namespace veltra::reports {

namespace {

using Kind = Expression::Kind;

// Walks the whole tree, so a page count nested inside arithmetic is found too.
bool mentionsPageCount(const Expression& expression) {
  if (expression.isEmpty())
    return false;
  if (expression.kind() == Kind::PageCount)
    return true;
  for (const Expression& operand : expression.operands())
    if (mentionsPageCount(operand))
      return true;
  return false;
}

class Filler {
public:
  // `placed`, when given, receives every band placed with its elements' values.
  Filler(const ReportLayout& layout, const ReportData& data,
         std::vector<PlacedBand>* placed = nullptr)
      : layout_(layout), data_(data), placed_(placed) {
    // Every aggregate reachable from any element is registered before filling starts, so evaluate
    // can find each one by its node. An aggregate shown in several bands is counted once.
    for (const Band& band : layout_.bands)
      for (const ReportElement& element : band.elements)
        collectAggregates(element.value);
  }

  ReportDocument fill() {
    document_.title = layout_.title;
    document_.paper = layout_.page.paper;
    const qsizetype rows = data_.master.rowCount();
    // With no rows the row stays -1, so fields in the title and headers print empty instead of
    // reading a record that does not exist.
    row_ = rows > 0 ? 0 : -1;
    startPage();
    QString group;
    for (qsizetype row = 0; row < rows; ++row) {
      row_ = row;
      if (!layout_.groupBy.isEmpty()) {
        // Groups are compared by their plain text, so values that print alike fall into one group.
        const QString value = valueText(evaluate(layout_.groupBy), Show::Plain);
        if (row == 0 || value != group) {
          if (row > 0) {
            // The footer is evaluated on the last record of the group that ends, and before the
            // group totals are reset, so it shows that group's values.
            row_ = row - 1;
            place(BandKind::GroupFooter);
            row_ = row;
          }
          reset(Scope::Group);
          // Asking for room for one detail row below the header keeps a header from ending a page
          // alone.
          place(BandKind::GroupHeader, heightOf(BandKind::Detail));
          group = value;
        }
      }
      placeDetail();
    }
    // Closes the last group; with no rows there is no group to close.
    if (!layout_.groupBy.isEmpty() && rows > 0)
      place(BandKind::GroupFooter);
    place(BandKind::Summary);
    finishPage(true);
    resolvePageCounts();
    if (layout_.page.isRoll())
      document_.paper.setHeight(y_ + layout_.page.marginBottom);
    return std::move(document_);
  }

private:
  struct Aggregate {
    Expression expression;
    double value = 0;
  };
  // An item showing the page count, evaluated again once the count is known.
  struct PageCountItem {
    size_t page;
    size_t item;
    const ReportElement* element;
    qsizetype row;
  };

  const Band* bandOf(BandKind kind) const {
    for (const Band& band : layout_.bands)
      if (band.kind == kind)
        return &band;
    return nullptr;
  }
  double heightOf(BandKind kind) const {
    const Band* band = bandOf(kind);
    return band ? band->height : 0;
  }

  void collectAggregates(const Expression& expression) {
    if (expression.isEmpty())
      return;
    if ((expression.kind() == Kind::Sum || expression.kind() == Kind::Count) &&
        !aggregateIndex_.contains(expression.identity())) {
      aggregateIndex_[expression.identity()] = aggregates_.size();
      aggregates_.push_back({expression});
    }
    for (const Expression& operand : expression.operands())
      collectAggregates(operand);
  }

  void reset(Scope scope) {
    for (Aggregate& aggregate : aggregates_)
      if (aggregate.expression.scope() == scope)
        aggregate.value = 0;
    // The group line number restarts together with the group's sums and counts.
    if (scope == Scope::Group)
      groupLines_ = 0;
  }

  void startPage() {
    document_.pages.emplace_back();
    reset(Scope::Page);
    y_ = layout_.page.marginTop;
    // The title band prints on the first page only.
    if (document_.pages.size() == 1)
      placeAt(bandOf(BandKind::Title));
    placeAt(bandOf(BandKind::PageHeader));
    placeAt(bandOf(BandKind::ColumnHeader));
    // A page counts as empty until something is placed below its headings; makeRoom relies on this
    // to avoid endless page breaks.
    pageTop_ = y_;
    // A roll never breaks; on paper, bands stop where the page footer begins.
    bottom_ = layout_.page.isRoll() ? std::numeric_limits<double>::infinity()
                                    : layout_.page.paper.height() - layout_.page.marginBottom -
                                          heightOf(BandKind::PageFooter);
  }

  void finishPage(bool last) {
    const Band* footer = bandOf(BandKind::PageFooter);
    // The last page gets its footer only when the band asks for it.
    if (!footer || (last && !footer->onLastPage))
      return;
    // On paper the footer sits at the bottom margin whatever the content height; on a roll it
    // follows the content directly.
    if (!layout_.page.isRoll())
      y_ = layout_.page.paper.height() - layout_.page.marginBottom - footer->height;
    placeAt(footer);
  }

  // A band goes to the next page when it does not fit, unless the page holds nothing yet:
  // a band taller than a page is placed once. `keepWith` is room wanted below it.
  void makeRoom(double height) {
    // The small tolerance keeps a band that fits exactly from being pushed to the next page by
    // rounding.
    if (y_ + height > bottom_ + 1e-9 && y_ > pageTop_) {
      finishPage(false);
      startPage();
    }
  }

  void place(BandKind kind, double keepWith = 0) {
    const Band* band = bandOf(kind);
    if (!band)
      return;
    makeRoom(band->height + keepWith);
    placeAt(band);
  }

  void placeDetail() {
    const Band* band = bandOf(BandKind::Detail);
    // Room is made before the record is counted, so a new page's page totals start with this
    // record.
    if (band)
      makeRoom(band->height);
    ++reportLines_;
    ++groupLines_;
    // Aggregates include the current record before its band prints, so a detail row shows a
    // running total. A COUNT adds 1 and a SUM adds its operand as a number.
    for (Aggregate& aggregate : aggregates_)
      aggregate.value += aggregate.expression.kind() == Kind::Count
                             ? 1
                             : asNumber(evaluate(aggregate.expression.operands().front()));
    if (band)
      placeAt(band);
  }

  void placeAt(const Band* band) {
    if (!band)
      return;
    ReportPage& page = document_.pages.back();
    PlacedBand* placed = placed_ ? &placed_->emplace_back(PlacedBand{band, {}}) : nullptr;
    for (const ReportElement& element : band->elements) {
      PageItem item;
      item.kind = element.kind;
      // Element boxes are relative to their band; they move by the left margin and by the band's
      // top on the page.
      item.box = element.box.translated(layout_.page.marginLeft, y_);
      item.style = element.style;
      item.band = band->kind;
      if (placed)
        placed->values.push_back(element.kind == ReportElement::Kind::Text ? evaluate(element.value)
                                                                           : QVariant());
      if (element.kind == ReportElement::Kind::Text) {
        item.text = textOf(element);
        if (mentionsPageCount(element.value))
          pageCounts_.push_back({document_.pages.size() - 1, page.items.size(), &element, row_});
      } else if (element.kind == ReportElement::Kind::Picture) {
        item.picture = evaluate(element.value).toByteArray();
        // A picture with no bytes places nothing, although its null value is still recorded in the
        // placed band.
        if (item.picture.isEmpty())
          continue;
      }
      page.items.push_back(std::move(item));
    }
    y_ += band->height;
  }

  QString textOf(const ReportElement& element) const {
    const QVariant value = evaluate(element.value);
    if (element.show == Show::Mask)
      return value.isNull() ? QString() : formatNumeric(element.mask, asNumber(value));
    return valueText(value, element.show);
  }

  void resolvePageCounts() {
    pageCount_ = document_.pageCount();
    for (const PageCountItem& pending : pageCounts_) {
      // The page number and row are set back to those at the item's placing, so the rest of the
      // expression reads as it did then.
      page_ = int(pending.page) + 1;
      row_ = pending.row;
      document_.pages[pending.page].items[pending.item].text = textOf(*pending.element);
    }
  }

  const QVariant& fieldValue(const store::QueryResult& rows, qsizetype row, const QString& name,
                             const QString& dataSet) const {
    const qsizetype column = rows.columnIndex(name);
    // An unknown field stops the fill with the field's name, qualified by its data set for row
    // fields.
    if (column < 0)
      throw ReportError(QStringLiteral("The report has no field %1%2")
                            .arg(dataSet.isEmpty() ? QString() : dataSet + u'.', name));
    static const QVariant none;
    // Rows outside the data set, such as -1 on an empty master, read as null.
    return row >= 0 && row < rows.rowCount() ? rows.value(row, column) : none;
  }

  QVariant evaluate(const Expression& expression) const {
    if (expression.isEmpty())
      return {};
    const auto operand = [&](size_t i) { return asNumber(evaluate(expression.operands()[i])); };
    switch (expression.kind()) {
    case Kind::Constant:
      return expression.constant();
    case Kind::Field:
      return fieldValue(data_.master, row_, expression.name(), {});
    case Kind::RowField: {
      const auto found = data_.rows.find(expression.dataSet());
      if (found == data_.rows.end())
        throw ReportError(
            QStringLiteral("The report has no data set %1").arg(expression.dataSet()));
      // A named data set is read at its first row only.
      return fieldValue(found->second, 0, expression.name(), expression.dataSet());
    }
    case Kind::Caption: {
      const auto found = data_.captions.find(expression.name());
      // An unset caption gives null rather than an error.
      return found == data_.captions.end() ? QVariant() : found->second;
    }
    case Kind::PrintDate:
      return data_.printedAt.date();
    case Kind::PrintTime:
      return data_.printedAt.time();
    case Kind::PrintDateTime:
      return data_.printedAt;
    case Kind::PageNumber:
      // While filling, page_ is 0, so the page being filled is the last one in the document.
      return page_ > 0 ? page_ : int(document_.pages.size());
    case Kind::PageCount:
      return pageCount_;
    case Kind::LineNumber:
      return expression.scope() == Scope::Group ? groupLines_ : reportLines_;
    case Kind::Sum:
    case Kind::Count:
      // Finds the aggregate the constructor registered for this node.
      return aggregates_[aggregateIndex_.at(expression.identity())].value;
    case Kind::Add:
      return operand(0) + operand(1);
    case Kind::Subtract:
      return operand(0) - operand(1);
    case Kind::Multiply:
      return operand(0) * operand(1);
    case Kind::Divide: {
      const double divisor = operand(1);
      // The divisor is checked once, so dividing by a zero total prints 0.
      return divisor == 0 ? 0.0 : operand(0) / divisor;
    }
    }
    return {};
  }

  const ReportLayout& layout_;
  const ReportData& data_;
  std::vector<PlacedBand>* placed_;
  ReportDocument document_;
  std::vector<Aggregate> aggregates_;
  std::unordered_map<const void*, size_t> aggregateIndex_;
  std::vector<PageCountItem> pageCounts_;
  qsizetype row_ = -1;
  int reportLines_ = 0;
  int groupLines_ = 0;
  int page_ = 0;      // set while page counts are resolved; otherwise the last page
  int pageCount_ = 0; // known once the last page is laid out
  double y_ = 0;
  double pageTop_ = 0;
  double bottom_ = 0;
};

} // namespace

ReportDocument fillReport(const ReportLayout& layout, const ReportData& data) {
  return Filler(layout, data).fill();
}

// Runs the same fill, drops the document and keeps only the placed bands.
std::vector<PlacedBand> placeBands(const ReportLayout& layout, const ReportData& data) {
  std::vector<PlacedBand> placed;
  Filler(layout, data, &placed).fill();
  return placed;
}

} // namespace veltra::reports
