#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// An amount in Reais held as a whole number of ten-thousandths, so that
// balances and totals add up exactly. Currency columns hold it exactly (see
// Dialect); from a double column every conversion rounds value x 10000 half
// to even, once.
//
// The books hold amounts of at most 12 integer digits (999.999.999.999,99):
// parse() refuses more, and sums the program adds itself go through
// checkedAdd() / addChecked(), which refuse a result beyond that range
// instead of wrapping around.
class Money {
public:
    // The largest amount the books take: 999.999.999.999,99.
    static constexpr std::int64_t kMaxUnits = 9'999'999'999'999'900;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) {
        Money m;
        m.units_ = tenThousandths;
        return m;
    }
    static Money fromDouble(double value);
    // A double rounded to four decimals, half to even: what a rule writes
    // into an amount column.
    static double round4(double value) { return fromDouble(value).toDouble(); }
    // Parses "1.234,56", "1234,56", "1234.56" (a lone point is a decimal
    // point); returns false on anything else, and on an amount beyond the
    // books' range.
    static bool parse(const QString& text, Money* out);
    // The same, telling an amount beyond the range from an unreadable text,
    // for messages that name the field or line ("Linha 7: ...").
    enum class Parsed { Ok, Invalid, OutOfRange };
    static Parsed parseChecked(const QString& text, Money* out);

    // Within -999.999.999.999,99 .. 999.999.999.999,99.
    constexpr bool inRange() const { return units_ >= -kMaxUnits && units_ <= kMaxUnits; }
    // a + b, or nothing when the result (or either side) is out of range.
    static std::optional<Money> checkedAdd(Money a, Money b);
    // Adds o, or throws RuleError(outOfRangeMessage(subject), field) and
    // keeps the old value when the result would leave the range.
    Money& addChecked(Money o, const QString& subject, const QString& field = QString());
    // Throws the same refusal when this amount is out of range.
    const Money& checkRange(const QString& subject, const QString& field = QString()) const;
    // "<subject> passa de 999.999.999.999,99, o maior valor aceito.", where
    // subject names the field, line or total ("O valor da linha 7").
    static QString outOfRangeMessage(const QString& subject);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / 10000.0; }
    // Rounds to whole cents, half to even (for receipts and words).
    Money roundedToCents() const;
    std::int64_t wholeReais() const { return units_ / 10000; }
    int cents() const { return static_cast<int>((units_ % 10000) / 100); }

    // ",0.00": thousands point, decimal comma, two decimals (rounded half to even).
    QString format() const;

    constexpr Money operator+(Money o) const { return fromUnits(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return fromUnits(units_ - o.units_); }
    constexpr Money operator-() const { return fromUnits(-units_); }
    Money& operator+=(Money o) {
        units_ += o.units_;
        return *this;
    }
    Money& operator-=(Money o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool isZero() const { return units_ == 0; }

private:
    std::int64_t units_ = 0;
};

// Rounds a double to four decimals the way amount edits store it.
double roundAmount(double value);
