/*
 * Converts between dates, typed days and "MM/DD" keys, and turns a span of days into a condition
 * on a key column. A span first becomes one or two key ranges through window(), then condition()
 * joins them with "or". Unusable input travels as empty values: an empty key, a null date or an
 * empty list.
 */
#include "query/day_month_key.h"

#include <QRegularExpression>

namespace DayMonthKey {

QString fromDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("MM/dd")) : QString();
}

QString fromTyped(const QString& dayMonth) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*$"));
    QString text = dayMonth;
    text.remove(QLatin1Char('_'));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return {};
    // The date itself does the checking: "31/04" makes an invalid day and so an empty key, while
    // "5/3" becomes "03/05".
    const QDate day(kReferenceYear, m.captured(2).toInt(), m.captured(1).toInt());
    return fromDate(day);
}

QDate referenceDate(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{2})$"));
    const QRegularExpressionMatch m = pattern.match(key);
    if (!m.hasMatch())
        return {};
    return QDate(kReferenceYear, m.captured(1).toInt(), m.captured(2).toInt());
}

QList<KeyRange> window(const QString& firstKey, const QString& lastKey) {
    // Equal keys stay here and make a window of one day.
    if (firstKey <= lastKey)
        return {{firstKey, lastKey}};
    return {{firstKey, QStringLiteral("12/31")}, {QStringLiteral("01/01"), lastKey}};
}

QList<KeyRange> window(const QDate& from, const QDate& to) {
    // The empty list becomes a condition that matches no row.
    if (!from.isValid() || !to.isValid() || to < from)
        return {};
    // Keys carry no year, so 10/03/2022 to 10/03/2023 (365 days) would otherwise shrink to the
    // single key "03/10".
    if (from.daysTo(to) >= 365)
        return {{QStringLiteral("01/01"), QStringLiteral("12/31")}};
    return window(fromDate(from), fromDate(to));
}

SqlCondition condition(const QString& column, const QList<KeyRange>& ranges) {
    SqlCondition result;
    bool first = true;
    for (const KeyRange& range : ranges) {
        const SqlCondition one(QStringLiteral("(%1 >= ? and %1 <= ?)").arg(column),
                               {range.first, range.last});
        result = first ? one : result.orElse(one);
        first = false;
    }
    if (first)  // no range: nothing matches
        return SqlCondition(QStringLiteral("1 = 0"));
    return result;
}

}  // namespace DayMonthKey
