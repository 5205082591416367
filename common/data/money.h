#pragma once

#include <QString>
#include <cstdint>

// An amount in Reais held as a whole number of ten-thousandths, so that
// balances and totals add up exactly. Amounts are stored as doubles; every
// conversion from a double rounds value x 10000 half to even, once.
class Money {
public:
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
    // point); returns false on anything else.
    static bool parse(const QString& text, Money* out);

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
