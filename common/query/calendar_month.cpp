/*
 * Finds a month's first and last day in the calendar table and gives a range only when both dates
 * are usable. The column values pass through dateOf, since they may arrive as dates, date-times or
 * text.
 */
#include "query/calendar_month.h"

#include "data/database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace {

QDate dateOf(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Text is cut to its date part: "2024-03-01 00:00:00" is read as 2024-03-01, and unreadable
    // text gives an invalid date.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

}  // namespace

std::optional<DateRange> calendarMonth(Database& db, const CalendarTable& calendar, int year,
                                       int month) {
    const QDate first(year, month, 1);
    // Month 13 stops here, before any query.
    if (!first.isValid())
        return std::nullopt;
    // The first day is looked up within the day, so a column that keeps a
    // time of day still finds its month.
    QSqlQuery q = db.exec(QStringLiteral("Select %1, %2 From %3 Where %1 >= ? and %1 < ?")
                              .arg(calendar.firstDayColumn, calendar.lastDayColumn, calendar.table),
                          {first, first.addDays(1)});
    if (!q.next())
        return std::nullopt;
    const DateRange days{dateOf(q.value(0)), dateOf(q.value(1))};
    // Missing or reversed dates count as no month.
    if (!days.first.isValid() || !days.last.isValid() || days.last < days.first)
        return std::nullopt;
    return days;
}

QString calendarMonthMissingMessage() {
    return QStringLiteral("Período não encontrado no calendário!");
}
