/*
 * Turns typed days, months and spans around today into date windows of one fixed reference year,
 * and those windows into a query condition. Since stored dates share that year, plain date
 * comparison is enough.
 */
#include "records/commemoration_rules.h"

#include "query/day_month_key.h"

namespace commemorations {

int referenceYear() {
    return DayMonthKey::kReferenceYear;
}

QDate fromTyped(const QString& dayMonth) {
    return DayMonthKey::referenceDate(DayMonthKey::fromTyped(dayMonth));
}

QString invalidDayMessage(const QString& typed) {
    return typed + QStringLiteral(" NÃO é data válida.");
}

QString reversedMessage() {
    return QStringLiteral("A Data Final é anterior à Data Inicio. Corrija as datas.");
}

QList<Window> around(const QDate& today, int days) {
    QList<Window> out;
    for (const DayMonthKey::KeyRange& range :
         DayMonthKey::window(today.addDays(-days), today.addDays(days)))
        out.append(
            {DayMonthKey::referenceDate(range.first), DayMonthKey::referenceDate(range.last)});
    return out;
}

Window month(int m) {
    // Out-of-range numbers also give the whole year.
    if (m < 1 || m > 12)
        return {QDate(referenceYear(), 1, 1), QDate(referenceYear(), 12, 31)};
    const QDate first(referenceYear(), m, 1);
    // Stepping back from the next month's first day finds the length: for 2, 1 March less one day
    // is 29 February in the leap reference year.
    return {first, first.addMonths(1).addDays(-1)};
}

SqlCondition condition(const QList<Window>& windows) {
    QStringList parts;
    QVariantList params;
    for (const Window& w : windows) {
        parts << QStringLiteral("(Data >= ? AND Data <= ?)");
        params << w.first << w.last;
    }
    // No windows must match no rows, not every row.
    if (parts.isEmpty())
        return SqlCondition(QStringLiteral("1 = 0"));
    // The outer brackets keep the OR together if another condition is joined with AND. Two windows
    // give four parameters, in the order of their marks.
    return SqlCondition(
        QStringLiteral("(") + parts.join(QStringLiteral(" OR ")) + QStringLiteral(")"), params);
}

}  // namespace commemorations
