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

// Months counted forward from `from`, as a calendar adds them (31 January
// and one month is 28 or 29 February).
int monthsForward(const QDate& from, const QDate& to) {
    int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    if (from.addMonths(months) > to)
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
    b.years = wholeYears(birth, today);
    const QDate anniversary = birth.addYears(b.years);
    // At most 11: a 29 February birthday is reached on 1 March, after the
    // 28 February that a year of months ends on.
    b.months = std::min(11, monthsForward(anniversary, today));
    b.days = int(anniversary.addMonths(b.months).daysTo(today));
    b.totalMonths = monthsForward(birth, today);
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
