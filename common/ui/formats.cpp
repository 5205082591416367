/*
 * Turns amounts, dates, times, codes and reference months into text, and reads all but the codes
 * back. The date, time and month parsers check the shape with a pattern and leave the range to
 * QDate and QTime, so "31/02/2026" has the right shape but gives an invalid date. The QVariant
 * overloads catch null before converting, since a null number would otherwise be written as zero.
 * withFormat() chooses among the writers by the format first and by the value's type after that.
 */
#include "ui/formats.h"

#include <QRegularExpression>

namespace formats {

QString amount(double value) {
    return Money::fromDouble(value).format();
}

QString amount(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QString();
    return amount(value.toDouble());
}

std::optional<Money> parseAmount(const QString& input) {
    QString text = input;
    // Removes minus signs wherever they stand: "-12,50" reads as 12,50, and "-" alone becomes
    // empty and gives no value.
    text.remove(QLatin1Char('-'));
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    Money value;
    if (!Money::parse(text, &value))
        return std::nullopt;
    return value;
}

namespace {

// Digits after the decimal comma, or -1 when there is none.
int decimalsOf(const QString& text) {
    const int comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? -1 : int(text.size()) - comma - 1;
}

}  // namespace

AmountKey typeAmountKey(const QString& text, int cursor, QChar key, int maxDecimals) {
    AmountKey out{text, qBound(0, cursor, int(text.size())), false};
    if (key.isDigit()) {
        const int comma = text.indexOf(QLatin1Char(','));
        // The limit holds only behind the comma: with four decimals allowed, "1,2345" takes no
        // further digit at its end but still takes one in front of the comma.
        if (comma >= 0 && out.cursor > comma && decimalsOf(text) >= maxDecimals)
            return out;
        out.text.insert(out.cursor, key);
        ++out.cursor;
        out.changed = true;
        return out;
    }
    if (key != QLatin1Char('.') && key != QLatin1Char(','))
        return out;
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        out.text.insert(out.cursor, QLatin1Char(','));
        ++out.cursor;
        out.changed = true;
        return out;
    }
    // A comma already there: if exactly three digits follow it and the user
    // types on at the end, that comma was meant as a thousands point.
    static const QRegularExpression group(QStringLiteral("^\\d{3}$"));
    // "1,234" with the cursor at its end becomes "1.234," on a new separator; with the cursor
    // elsewhere, or another number of digits after the comma, the key is ignored.
    if (out.cursor == text.size() && group.match(text.mid(comma + 1)).hasMatch()) {
        out.text[comma] = QLatin1Char('.');
        out.text.append(QLatin1Char(','));
        out.cursor = int(out.text.size());
        out.changed = true;
    }
    return out;
}

QString date(const QDate& value) {
    return value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate parseDate(const QString& input) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*/\\s*(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(input);
    if (!m.hasMatch())
        return QDate();
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2) {
        const int thisYear = QDate::currentDate().year();
        // Starts in the current century and moves by a hundred years at most once: with 2026 as
        // the current year, "76" stays 2076, while "80" gives 2080, beyond the limit, and becomes
        // 1980.
        year += (thisYear / 100) * 100;
        if (year > thisYear + 50)
            year -= 100;
        else if (year <= thisYear - 50)
            year += 100;
    }
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

QString code(qint64 value, int digits) {
    // The digits are padded before the sign goes in front, so -42 gives "-000042" at six digits. A
    // number longer than the width is not cut.
    if (value < 0)
        return QStringLiteral("-") + code(-value, digits);
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

QString code(const QVariant& value, int digits) {
    if (value.isNull() || !value.isValid())
        return QString();
    return code(value.toLongLong(), digits);
}

QString time(const QTime& value) {
    return value.isValid() ? value.toString(QStringLiteral("hh:mm")) : QString();
}

QTime parseTime(const QString& input) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(input);
    if (!m.hasMatch())
        return QTime();
    return QTime(m.captured(1).toInt(), m.captured(2).toInt());
}

QString monthRef(const QDate& day) {
    return day.isValid() ? day.toString(QStringLiteral("MM/yyyy")) : QString();
}

QDate parseMonthRef(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1);
}

QString withFormat(const QVariant& value, const QString& format) {
    if (value.isNull() || !value.isValid())
        return QString();
    if (format.contains(QLatin1String("0.00")) || format.contains(QLatin1String("0,00")))
        return amount(value.toDouble());
    // The count of zeros is the width: 42 in "0000" gives "0042". An empty format must be kept
    // out, as its zero count equals its length too and it would pass for a code.
    if (!format.isEmpty() && format.count(QLatin1Char('0')) == format.size())
        return code(value.toLongLong(), int(format.size()));
    const int type = value.typeId();
    if (type == QMetaType::QDate)
        return format.isEmpty() ? date(value.toDate()) : value.toDate().toString(format);
    // Without "AP" in the pattern, Qt's "hh" is the 24-hour clock.
    if (type == QMetaType::QTime)
        return format.isEmpty() ? time(value.toTime()) : value.toTime().toString(format);
    if (type == QMetaType::QDateTime)
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm")
                                                            : format);
    // Numbers and texts whose format matched none of the cases above are written without it.
    return value.toString();
}

}  // namespace formats
