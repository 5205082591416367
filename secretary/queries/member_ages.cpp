#include "queries/member_ages.h"

#include <algorithm>

namespace memberage {

namespace {

// The largest n for which `today` moved back n units is still on or after
// the birth date: moving back from the later date keeps 29 February's
// birthday on 1 March in the other years (28 February moved back is 28
// February, before the 29th).
int wholeYears(const QDate& birth, const QDate& today) {
    int years = today.year() - birth.year();
    if (today.addYears(-years) < birth)
        --years;
    return std::max(0, years);
}

// The date `months` months after `from`, as birthdays fall: the same day of
// the month, or the 1st of the next month when that month has no such day
// (29 February and 12 months is 1 March in a year without a 29 February;
// 31 January and one month is 1 March).
QDate monthsAfter(const QDate& from, int months) {
    const QDate firstOfMonth = QDate(from.year(), from.month(), 1).addMonths(months);
    if (from.day() <= firstOfMonth.daysInMonth())
        return QDate(firstOfMonth.year(), firstOfMonth.month(), from.day());
    return firstOfMonth.addMonths(1);
}

// Whole months from `from` to `to`: the largest n whose monthsAfter() is on
// or before `to`.
int monthsForward(const QDate& from, const QDate& to) {
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    while (months > 0 && monthsAfter(from, months) > to)
        --months;
    return std::max(0, months);
}

QString count(qint64 n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

}  // namespace

int calendarAge(const QDate& birth, const QDate& today) {
    if (!birth.isValid() || birth > today)
        return 0;
    return wholeYears(birth, today);
}

DateRange birthRange(int minAge, int maxAge, const QDate& today) {
    minAge = std::max(0, minAge);
    maxAge = std::max(0, maxAge);
    DateRange range;
    // Aged at least minAge: born on or before today minAge years ago.
    range.last = today.addYears(-minAge);
    // Aged at most maxAge: not yet maxAge + 1, born after today maxAge + 1 years ago.
    range.first = today.addYears(-(maxAge + 1)).addDays(1);
    return range;
}

Breakdown breakdown(const QDate& birth, const QDate& today) {
    Breakdown b;
    if (!birth.isValid() || birth > today)
        return b;
    // One count of months gives the years, the months and the days left, so
    // the totals always agree with the breakdown.
    b.totalMonths = monthsForward(birth, today);
    b.years = b.totalMonths / 12;
    b.months = b.totalMonths % 12;
    b.days = int(monthsAfter(birth, b.totalMonths).daysTo(today));
    b.totalDays = birth.daysTo(today);
    return b;
}

QString describe(const Breakdown& b) {
    return count(b.years, "ano", "anos") + QStringLiteral(", ") + count(b.months, "mês", "meses") +
           QStringLiteral(" e ") + count(b.days, "dia", "dias") + QStringLiteral(" = (") +
           count(b.totalMonths, "mês", "meses") + QStringLiteral(" ou ") +
           count(b.totalDays, "dia", "dias") + QStringLiteral(")");
}

QString invalidDateMessage() {
    return QStringLiteral("Data Inválida!");
}

QString futureDateMessage() {
    return QStringLiteral("Impossível realizar cálculo! Data > que a data atual!");
}

}  // namespace memberage
