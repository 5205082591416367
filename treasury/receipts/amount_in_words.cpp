#include "amount_in_words.h"

#include <QLocale>

#include <array>

namespace {

// Indexed from 1: 1..19 the numbers themselves, 21..28 the tens, 29..37 the
// hundreds. Entry 20 fills the gap and is never reached.
constexpr std::array<const char*, 38> kWords = {
    "",           "Um",         "Dois",         "Três",       "Quatro",     "Cinco",
    "Seis",       "Sete",       "Oito",         "Nove",       "Dez",        "Onze",
    "Doze",       "Treze",      "Quatorze",     "Quinze",     "Dezesseis",  "Dezessete",
    "Dezoito",    "Dezenove",   "Dez",          "Vinte",      "Trinta",     "Quarenta",
    "Cinquenta",  "Sessenta",   "Setenta",      "Oitenta",    "Noventa",    "Cem",
    "Duzentos",   "Trezentos",  "Quatrocentos", "Quinhentos", "Seiscentos", "Setecentos",
    "Oitocentos", "Novecentos",
};

QString word(quint32 index) {
    return QString::fromUtf8(kWords[index]);
}

// The amounts a receipt can spell, 0,01 to 4294967295,99, in ten-thousandths.
constexpr Money kMinAmount = Money::fromUnits(100);
constexpr Money kMaxAmount = Money::fromUnits(42949672959900);

// General number format with a decimal comma and no thousands points, as the
// message has always shown it ("0 Valor fora da faixa 0,01..4294967295,99").
QString general(double value) {
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

[[noreturn]] void rangeError(double amount) {
    throw AmountRangeError(
        QStringLiteral("%1 Valor fora da faixa %2..%3")
            .arg(general(amount), general(kMinAmount.toDouble()), general(kMaxAmount.toDouble())));
}

}  // namespace

QString NumberInWords(quint32 n) {
    const QString blank = QStringLiteral(" ");
    const QString e = QStringLiteral(" e ");
    if (n == 0)
        return QString();
    if (n < 20)
        return word(n) + blank;
    if (n < 100) {
        const QString tens = word(n / 10 + 19);
        return n % 10 == 0 ? tens + blank : tens + e + NumberInWords(n % 10);
    }
    if (n < 1000) {
        if (n == 100)
            return word(29) + blank;
        if (n < 200)
            return QStringLiteral("Cento e ") + NumberInWords(n % 100);
        const QString hundreds = word(n / 100 + 28);
        return n % 100 == 0 ? hundreds + blank : hundreds + e + NumberInWords(n % 100);
    }
    if (n < 1000000)
        return NumberInWords(n / 1000) + QStringLiteral("Mil ") + NumberInWords(n % 1000);
    if (n < 1000000000) {
        const QString scale = n < 2000000 ? QStringLiteral("Milhão ") : QStringLiteral("Milhões ");
        return NumberInWords(n / 1000000) + scale + NumberInWords(n % 1000000);
    }
    const QString scale = n < 2000000000 ? QStringLiteral("Bilhão ") : QStringLiteral("Bilhões ");
    return NumberInWords(n / 1000000000) + scale + NumberInWords(n % 1000000000);
}

QString AmountInWords(Money amount) {
    if (amount < kMinAmount || amount > kMaxAmount)
        rangeError(amount.toDouble());

    // Amounts keep four decimals; a receipt speaks of whole cents, so round
    // first. Otherwise 1,999 would read "Um Real e Cem Centavos".
    const Money cents = amount.roundedToCents();
    const auto whole = static_cast<quint32>(cents.wholeReais());
    const auto fraction = static_cast<quint32>(cents.cents());

    QString text = NumberInWords(whole);
    if (whole == 1)
        text += QStringLiteral("Real");
    else if (whole != 0)
        text += QStringLiteral("Reais");
    if (fraction != 0) {
        if (whole != 0)
            text += QStringLiteral(" e ");
        text += NumberInWords(fraction);
        text += fraction == 1 ? QStringLiteral("Centavo") : QStringLiteral("Centavos");
    }
    return text;
}

QString AmountInWords(double amount) {
    // Anything this far out is refused before the conversion, which would
    // overflow for huge values and turns NaN into zero.
    if (!(amount >= 0.0 && amount <= 1e11))
        rangeError(amount);
    return AmountInWords(Money::fromDouble(amount));
}
