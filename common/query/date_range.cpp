/*
 * Turns a pair of days into a containment test, a bound SQL condition or shown text, and reads
 * typed dates back. A null end leaves its side unbounded in both the test and the condition.
 */
#include "query/date_range.h"

bool DateRange::contains(const QDate& day) const {
    return (first.isNull() || day >= first) && (last.isNull() || day <= last);
}

SqlCondition DateRange::condition(const QString& column) const {
    SqlCondition result;
    if (first.isValid())
        result = result.andAlso(SqlCondition(column + QStringLiteral(" >= ?"), {first}));
    // The day after is bound: a last day of 31/03/2013 gives `< 01/04/2013`.
    if (last.isValid())
        result = result.andAlso(SqlCondition(column + QStringLiteral(" < ?"), {last.addDays(1)}));
    return result;
}

DateRange DateRange::month(int year, int month) {
    const QDate first(year, month, 1);
    // Stepping back from the next month's first day fits any month length: February 2024 gives
    // 01/03 less one day, 29/02.
    return {first, first.addMonths(1).addDays(-1)};
}

DateRange DateRange::year(int year) {
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

QString DateRange::describe(const QString& separator) const {
    const auto shown = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("...");
    };
    return shown(first) + separator + shown(last);
}

// Empty and impossible texts both give an unusable date, so callers must tell them apart by `ok`.
QDate parseTypedDate(const QString& text, bool* ok) {
    QString plain = text;
    plain.remove(QLatin1Char('_')).remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    if (plain.isEmpty()) {
        if (ok)
            *ok = true;
        return {};
    }
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (ok)
        *ok = day.isValid();
    return day;
}
