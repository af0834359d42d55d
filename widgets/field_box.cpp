/*
 * Provides the number checks and caption look-ups that boxes bound to fields share.
 * NumberValidator and typedNumber read two patterns: a loose one that lets a number in progress
 * through, and a strict one that allows separators only between three-digit groups. typedNumber
 * then drops the separators and parses in the C locale. fitBoxToField attaches the validator or a
 * width limit by column type, and captionOf, refusalNaming and notANumberFor build the messages
 * that name a box.
 */
#include "widgets/field_box.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace veltra::ui {

namespace {

// Thousands separators only between groups of three digits.
const QRegularExpression& completeNumber() {
  // "1,234.5" and "1234" match and "12,34" does not. A lone sign, "." and "" also match, which is
  // why typedNumber also asks for a digit.
  static const QRegularExpression pattern(
      QStringLiteral(R"(^[+-]?(\d+|\d{1,3}(,\d{3})+)?(\.\d*)?$)"));
  return pattern;
}

const QRegularExpression& partialNumber() {
  // Any run of digits and commas passes, so "1,23" and "," can be typed. A second point or a
  // letter cannot.
  static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?[\d,]*(\.\d*)?$)"));
  return pattern;
}

bool hasDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

NumberValidator::NumberValidator(bool wholeNumbers, QObject* parent)
    : QValidator(parent), wholeNumbers_(wholeNumbers) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
  const QString text = input.trimmed();
  // A blank box is Acceptable, so hasAcceptableInput holds for it.
  if (text.isEmpty())
    return Acceptable;
  if (!partialNumber().match(text).hasMatch())
    return Invalid;
  // Partial but not complete, such as "-" or "1,23". Intermediate keeps it in the box.
  if (!typedNumber(text))
    return Intermediate;
  // A point alone makes a whole-number box Intermediate, so even "12.0" counts as a fraction.
  return wholeNumbers_ && text.contains(QLatin1Char('.')) ? Intermediate : Acceptable;
}

std::optional<double> typedNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  if (!hasDigit(trimmed) || !completeNumber().match(trimmed).hasMatch())
    return std::nullopt;
  QString plain = trimmed;
  plain.remove(QLatin1Char(','));
  // ".5" and "12." as the parser wants them: "0.5", "12.0".
  const qsizetype point = plain.indexOf(QLatin1Char('.'));
  // "-.5" has its point at index 1 after a sign and becomes "-0.5"; ".5" becomes "0.5".
  if (point == 0 || (point == 1 && !plain.front().isDigit()))
    plain.insert(point, QLatin1Char('0'));
  if (plain.endsWith(QLatin1Char('.')))
    plain += QLatin1Char('0');
  bool ok = false;
  // The C locale always takes '.' as the decimal point, whatever the system locale.
  const double number = QLocale::c().toDouble(plain, &ok);
  // The isfinite check keeps an infinite result out.
  if (!ok || !std::isfinite(number))
    return std::nullopt;
  return number;
}

bool isNumberField(const store::Field& field) {
  switch (field.type) {
  case store::ColumnType::Integer:
  case store::ColumnType::SmallInteger:
  case store::ColumnType::AutoNumber:
  case store::ColumnType::Real:
    return true;
  default:
    return false;
  }
}

void fitBoxToField(QLineEdit* box, const store::Field& field) {
  if (isNumberField(field)) {
    // Every number type other than Real takes whole numbers only.
    box->setValidator(new NumberValidator(field.type != store::ColumnType::Real, box));
    box->setAlignment(Qt::AlignRight);
  } else if (field.width > 0 && (field.type == store::ColumnType::Text ||
                                 field.type == store::ColumnType::FixedText)) {
    box->setMaxLength(field.width);
  }
}

QString captionOf(const QWidget* box) {
  QString caption;
  // When several labels name the box as buddy, the last one found wins.
  if (const QWidget* window = box->window())
    for (const QLabel* label : window->findChildren<QLabel*>())
      if (label->buddy() == box)
        caption = label->text();
  if (caption.isEmpty() && box->parentWidget())
    if (auto* form = qobject_cast<QFormLayout*>(box->parentWidget()->layout()))
      if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(box))))
        caption = label->text();
  if (caption.isEmpty())
    if (auto* edit = qobject_cast<const QLineEdit*>(box))
      caption = edit->placeholderText();
  // Each & not followed by another & is removed: "&Name" becomes "Name" and "A&&B" becomes "A&B".
  caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return caption.trimmed();
}

QString refusalNaming(const store::Error& error, const QString& caption) {
  const auto* fieldError = dynamic_cast<const store::FieldError*>(&error);
  // Only a FieldError is reworded. Without a caption, the store's own message stands.
  if (!fieldError || caption.isEmpty())
    return error.message();
  return fieldError->naming(QLatin1Char('"') + caption + QLatin1Char('"'));
}

QString notANumberFor(const QString& typed, const QString& caption, bool wholeNumbers) {
  // For example, (" 1.5 ", "Qty", true) gives "\"1.5\" is not a whole number for \"Qty\"."
  return QStringLiteral("\"%1\" is not %2 for \"%3\".")
      .arg(typed.trimmed(),
           wholeNumbers ? QStringLiteral("a whole number") : QStringLiteral("a number"), caption);
}

QDateEdit* dateBox(const QString& objectName, QWidget* parent) {
  auto* box = new QDateEdit(parent);
  box->setObjectName(objectName);
  box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  box->setCalendarPopup(true);
  return box;
}

} // namespace veltra::ui
