#include "bank/statement_amount.h"

#include "data/db_error.h"

#include <QRegularExpression>

namespace StatementAmount {

QString largestText() {
    return QStringLiteral("999.999.999.999,99");
}

Reading read(const QString& input, Money* out) {
    QString text = input.trimmed();
    text.remove(QLatin1Char(' '));
    // Digits, optionally grouped by thousands, and a decimal part that is
    // never empty: "100," is a cut-off amount, not one hundred.
    static const QRegularExpression whole(
        QStringLiteral("^[-+]?(?:\\d+|\\d{1,3}(?:\\.\\d{3})+|\\d{1,3}(?:,\\d{3})+)(?:[.,]\\d+)?$"));
    if (!whole.match(text).hasMatch())
        return Reading::Unreadable;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // The decimal separator is the last one written when it is followed by
    // other than exactly three digits, or when both kinds appear.
    const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
    const qsizetype lastDot = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype last = qMax(lastComma, lastDot);
    QString intPart = text, fracPart;
    if (last >= 0) {
        const bool both = lastComma >= 0 && lastDot >= 0;
        const QChar sep = text.at(last);
        const bool grouping = !both && text.count(sep) > 1;
        if (grouping) {
            const QRegularExpression groups(QStringLiteral("^\\d{1,3}(?:\\%1\\d{3})+$").arg(sep));
            if (!groups.match(text).hasMatch())
                return Reading::Unreadable;
        } else {
            intPart = text.left(last);
            fracPart = text.mid(last + 1);
        }
    }
    intPart.remove(QLatin1Char('.'));
    intPart.remove(QLatin1Char(','));
    if (intPart.isEmpty() || fracPart.contains(QLatin1Char('.')) ||
        fracPart.contains(QLatin1Char(',')))
        return Reading::Unreadable;
    qsizetype zeros = 0;
    while (zeros + 1 < intPart.size() && intPart.at(zeros) == QLatin1Char('0'))
        ++zeros;
    intPart.remove(0, zeros);
    if (intPart.size() > 12)
        return Reading::TooLarge;
    Money m;
    switch (Money::parseChecked(
        fracPart.isEmpty() ? intPart : intPart + QLatin1Char(',') + fracPart, &m)) {
        case Money::Parsed::Invalid:
            return Reading::Unreadable;
        case Money::Parsed::OutOfRange:
            return Reading::TooLarge;
        case Money::Parsed::Ok:
            break;
    }
    if (m.units() > kLargestUnits)
        return Reading::TooLarge;
    *out = negative ? -m : m;
    return Reading::Ok;
}

void require(Reading reading, const QString& tooLarge, const QString& unreadable) {
    if (reading == Reading::TooLarge)
        throw RuleError(tooLarge);
    if (reading == Reading::Unreadable)
        throw RuleError(unreadable);
}

}  // namespace StatementAmount
