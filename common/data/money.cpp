#include "money.h"

#include "db_error.h"

#include <cfenv>
#include <cmath>

namespace {

// Half-to-even rounding of a whole-number quotient a / b (b > 0).
std::int64_t divideHalfEven(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    // C++ division truncates toward zero, so a negative remainder is moved into 0..b-1 to let one
    // test serve both signs: -250 / 100 starts as -2 rest -50, becomes -3 rest 50, and the tie
    // then goes up to the even -2.
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        ++q;
    return q;
}

}  // namespace

Money Money::fromDouble(double value) {
    if (!std::isfinite(value))
        return Money();
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double scaled = std::nearbyint(value * 10000.0);
    std::fesetround(saved);
    // Far beyond the range: an amount that inRange() refuses, never a
    // conversion that wraps.
    if (std::fabs(scaled) >= 9.0e18)
        return fromUnits(scaled < 0 ? -kMaxUnits - 1 : kMaxUnits + 1);
    return fromUnits(static_cast<std::int64_t>(scaled));
}

double roundAmount(double value) {
    return Money::fromDouble(value).toDouble();
}

Money Money::roundedToCents() const {
    return fromUnits(divideHalfEven(units_, 100) * 100);
}

QString Money::format() const {
    const std::int64_t cents = divideHalfEven(units_, 100);
    const bool negative = cents < 0;
    // The sign is read after rounding, so -40 units give zero cents and print as "0,00" without a
    // minus.
    const std::uint64_t abs = negative ? static_cast<std::uint64_t>(-cents) : cents;
    QString whole = QString::number(abs / 100);
    // Works from the right so earlier positions stay valid: "1234567" becomes "1234.567", then
    // "1.234.567". Stopping at zero keeps "123" free of a leading point.
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    const QString frac = QStringLiteral("%1").arg(abs % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + frac;
}

std::optional<Money> Money::checkedAdd(Money a, Money b) {
    if (!a.inRange() || !b.inRange())
        return std::nullopt;
    // Both sides are below 10^16, so the sum cannot leave int64.
    const Money sum = fromUnits(a.units_ + b.units_);
    if (!sum.inRange())
        return std::nullopt;
    return sum;
}

QString Money::outOfRangeMessage(const QString& subject) {
    return QStringLiteral("%1 passa de 999.999.999.999,99, o maior valor aceito.").arg(subject);
}

Money& Money::addChecked(Money o, const QString& subject, const QString& field) {
    const std::optional<Money> sum = checkedAdd(*this, o);
    if (!sum)
        throw RuleError(outOfRangeMessage(subject), field);
    *this = *sum;
    return *this;
}

const Money& Money::checkRange(const QString& subject, const QString& field) const {
    if (!inRange())
        throw RuleError(outOfRangeMessage(subject), field);
    return *this;
}

bool Money::parse(const QString& input, Money* out) {
    return parseChecked(input, out) == Parsed::Ok;
}

Money::Parsed Money::parseChecked(const QString& input, Money* out) {
    QString text = input.trimmed();
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return Parsed::Invalid;
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    QString intPart, fracPart;
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0) {
        intPart = text.left(comma);
        fracPart = text.mid(comma + 1);
        intPart.remove(QLatin1Char('.'));
    } else if (text.count(QLatin1Char('.')) == 1) {
        const int dot = text.indexOf(QLatin1Char('.'));
        intPart = text.left(dot);
        fracPart = text.mid(dot + 1);
    } else {
        intPart = text;
        intPart.remove(QLatin1Char('.'));
    }
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    for (QChar c : intPart + fracPart)
        if (!c.isDigit())
            return Parsed::Invalid;
    // Leading zeros say nothing of the size.
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    if (intPart.size() > 12)
        return Parsed::OutOfRange;
    // Keep five digits of the fraction so the fourth can be rounded half to even.
    std::int64_t units = intPart.toLongLong() * 10000;
    QString frac = fracPart.left(4).leftJustified(4, QLatin1Char('0'));
    units += frac.toLongLong();
    const QString rest = fracPart.mid(4);
    if (!rest.isEmpty()) {
        const int first = rest.at(0).digitValue();
        bool beyond = false;
        for (int i = 1; i < rest.size(); ++i)
            beyond = beyond || rest.at(i) != QLatin1Char('0');
        if (first > 5 || (first == 5 && (beyond || units % 2 != 0)))
            ++units;
    }
    const Money parsed = fromUnits(negative ? -units : units);
    if (!parsed.inRange())
        return Parsed::OutOfRange;
    *out = parsed;
    return Parsed::Ok;
}
