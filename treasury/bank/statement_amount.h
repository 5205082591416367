#pragma once

#include "data/money.h"

#include <QString>

// How a statement's amount is read: whole or not at all. Accepts "1500.00",
// "-12.50", "+99.9", "250,75", "-1.234,56", "1234"; refuses a text with a
// separator and nothing after it ("100,"), stray characters, and amounts
// beyond what the books hold.
namespace StatementAmount {

enum class Reading { Ok, Unreadable, TooLarge };

Reading read(const QString& text, Money* out);
// Throws RuleError with `tooLarge` or `unreadable` unless the reading is Ok.
void require(Reading reading, const QString& tooLarge, const QString& unreadable);

// The largest amount the books hold: 999.999.999.999,9999.
constexpr std::int64_t kLargestUnits = Money::kMaxUnits;
QString largestText();  // "999.999.999.999,99"

}  // namespace StatementAmount
