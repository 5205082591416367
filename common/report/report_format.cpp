/*
 * Turns a QVariant into the text a report prints. formatReportValue tries its cases in a fixed
 * order: null, date or time, boolean, number pattern, ISO date text, and last the value's plain
 * text. A number format is parsed into a NumberPattern, which formatNumber applies with a decimal
 * comma and points between thousands. Where a locale is needed for output it is reportLocale, so
 * the machine's settings do not change the print.
 */
#include "report/report_format.h"

#include "data/money.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <cstdint>

namespace {

struct NumberPattern {
    QString prefix;
    QString suffix;
    bool thousands = false;
    int decimals = 0;
    int minIntegerDigits = 1;
};

bool isPatternChar(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') ||
           c == QLatin1Char('.');
}

// Date formats such as dd/MM/yyyy hold neither character, which is how the two kinds of format are
// told apart.
bool looksNumeric(const QString& format) {
    return format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#'));
}

// The pattern runs from the first pattern character to the last; what lies outside is kept as
// prefix and suffix. So ",0.00 %" gives thousands, two decimals, one integer digit and the suffix
// " %". The text around a pattern must not itself contain 0, #, a comma or a point.
NumberPattern parseNumberPattern(const QString& format) {
    NumberPattern p;
    qsizetype first = 0;
    while (first < format.size() && !isPatternChar(format.at(first)))
        ++first;
    qsizetype last = format.size() - 1;
    while (last > first && !isPatternChar(format.at(last)))
        --last;
    p.prefix = format.left(first);
    p.suffix = format.mid(last + 1);
    const QString pattern = format.mid(first, last - first + 1);
    p.thousands = pattern.contains(QLatin1Char(','));
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString fractionPart = point < 0 ? QString() : pattern.mid(point + 1);
    p.decimals = static_cast<int>(fractionPart.count(QLatin1Char('0')) +
                                  fractionPart.count(QLatin1Char('#')));
    p.minIntegerDigits = std::max<int>(1, static_cast<int>(integerPart.count(QLatin1Char('0'))));
    return p;
}

// Half to even on whole numbers, as amounts are rounded everywhere else.
std::int64_t divideHalfEven(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    // Division truncates toward zero, so a negative remainder is moved into 0..b-1 and the
    // quotient lowered to match. -15 / 10 becomes q = -2, r = 5: a tie with q already even, so the
    // result is -2.
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        ++q;
    return q;
}

QString formatNumber(double value, const NumberPattern& p) {
    if (p.thousands && p.decimals == 2 && p.minIntegerDigits == 1)
        return p.prefix + Money::fromDouble(value).format() + p.suffix;

    QString digits;
    bool negative = false;
    if (p.decimals <= 4 && std::fabs(value) < 9e14) {
        // Through the four-decimal fixed point, so the printed figure is the
        // one the program adds up.
        std::int64_t scale = 1;
        // Each decimal below four adds a factor of ten. With three decimals scale is 10, and
        // 1.2345, held as 12345 units, is a tie that rounds to 1234 and prints as "1,234".
        for (int i = p.decimals; i < 4; ++i)
            scale *= 10;
        const std::int64_t scaled = divideHalfEven(Money::fromDouble(value).units(), scale);
        // The sign is taken after rounding, so a small negative that rounds to zero prints without
        // a minus.
        negative = scaled < 0;
        digits = QString::number(negative ? -scaled : scaled);
    } else {
        const QString fixed = QString::number(std::fabs(value), 'f', p.decimals);
        negative = value < 0 && fixed.toDouble() != 0.0;
        digits = fixed;
        digits.remove(QLatin1Char('.'));
    }
    // Zeros on the left guarantee the integer digits: 0.05 under "0.000" is 50, padded to 0050,
    // and prints as "0,050".
    digits = digits.rightJustified(p.decimals + p.minIntegerDigits, QLatin1Char('0'));
    QString whole = digits.left(digits.size() - p.decimals);
    const QString fraction = digits.right(p.decimals);
    if (p.thousands) {
        // Working from the right keeps the positions still to come unshifted: 1234567 becomes
        // 1234.567, then 1.234.567.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    }
    QString text = whole;
    if (p.decimals > 0)
        text += QLatin1Char(',') + fraction;
    return p.prefix + (negative ? QStringLiteral("-") : QString()) + text + p.suffix;
}

bool isNumberType(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

bool toNumber(const QVariant& value, double* out) {
    if (isNumberType(value)) {
        *out = value.toDouble();
        return true;
    }
    if (value.typeId() != QMetaType::QString)
        return false;
    // The C locale is tried first, so "12.50" reads as 12.5; "1234,56" fails there and is read by
    // the Brazilian locale. When the result is false, the number in out must not be used.
    const QString text = value.toString().trimmed();
    bool ok = false;
    *out = QLocale::c().toDouble(text, &ok);
    if (!ok)
        *out = reportLocale().toDouble(text, &ok);
    return ok;
}

QString formatDateTime(const QVariant& value, const QString& format) {
    const QLocale& locale = reportLocale();
    switch (value.typeId()) {
        case QMetaType::QDate:
            return locale.toString(value.toDate(),
                                   format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format);
        case QMetaType::QTime:
            return locale.toString(value.toTime(),
                                   format.isEmpty() ? QStringLiteral("hh:mm") : format);
        default:
            break;
    }
    const QDateTime when = value.toDateTime();
    if (format.isEmpty()) {
        // A date-time at exactly midnight prints as a date alone.
        const bool midnight = when.time() == QTime(0, 0);
        return locale.toString(
            when, midnight ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    return locale.toString(when, format);
}

bool isDateType(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
}

}  // namespace

const QLocale& reportLocale() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString formatReportValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull())
        return QString();
    if (isDateType(value))
        return formatDateTime(value, format);
    // Tested before the number pattern, so a boolean prints as a word even under a numeric format.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");

    if (looksNumeric(format)) {
        double number = 0;
        if (toNumber(value, &number))
            return formatNumber(number, parseNumberPattern(format));
        return value.toString();
    }
    // Number patterns have already returned, so the format here is taken as a date format. Text
    // that is no ISO date falls through and prints unchanged.
    if (!format.isEmpty() && value.typeId() == QMetaType::QString) {
        // Dates kept as ISO text by the engine print under a date format too.
        const QDateTime when = QDateTime::fromString(value.toString(), Qt::ISODate);
        if (when.isValid())
            return formatDateTime(when, format);
        const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
        if (day.isValid())
            return formatDateTime(day, format);
    }
    if (isNumberType(value) && format.isEmpty()) {
        // A copy, because the option must not change the shared locale. Without group separators
        // 1234.5 prints as "1234,5".
        QLocale locale = reportLocale();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                   ? locale.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest)
                   : value.toString();
    }
    return value.toString();
}
