#include "query/series.h"

// QDate::addMonths and addYears clamp to the last day of a shorter month
// (31 January + 1 month = 28 or 29 February) and, counted from the first
// date, do not accumulate the clamp.
QDate monthSeriesDate(const QDate& first, int k, int everyMonths) {
    return first.addMonths(k * everyMonths);
}

QDate weekSeriesDate(const QDate& first, int k, int everyWeeks) {
    return first.addDays(qint64(7) * k * everyWeeks);
}

QDate daySeriesDate(const QDate& first, int k, int everyDays) {
    return first.addDays(qint64(k) * everyDays);
}

QDate yearSeriesDate(const QDate& first, int k, int everyYears) {
    return first.addYears(k * everyYears);
}

QList<QDate> monthSeries(const QDate& first, int count, int everyMonths) {
    QList<QDate> dates;
    dates.reserve(count);
    for (int k = 0; k < count; ++k)
        dates.append(monthSeriesDate(first, k, everyMonths));
    return dates;
}
