#pragma once

#include "data/money.h"

#include <QString>

#include <stdexcept>

// Amounts written out in Brazilian Portuguese for receipts, capitalised word
// by word: "Um Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis
// Centavos". Pure functions, no state.

// An amount outside what a receipt can spell; text() is the message shown.
class AmountRangeError : public std::range_error {
public:
    explicit AmountRangeError(const QString& text)
        : std::range_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The words of a whole number: empty for 0, otherwise ending with one blank
// so that callers can append the next word directly.
QString NumberInWords(quint32 n);

// The words of an amount of 0,01 to 4294967295,99 reais. The amount is first
// rounded to whole cents, half to even. Throws AmountRangeError outside that
// range.
QString AmountInWords(Money amount);
// Same, for an amount held as a double; it is converted to Money once.
QString AmountInWords(double amount);
