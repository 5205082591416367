#pragma once

#include "query/sql_condition.h"

#include <QDate>
#include <QList>
#include <QString>

// Commemorative dates are kept by day and month only: `Data` holds the day
// in one fixed reference year, a leap year so that 29 February can be kept,
// and a window of days is one or two plain date ranges of that year.
namespace commemorations {

int referenceYear();
// "dd/mm" as typed (mask blanks allowed): the day of the reference year;
// invalid when it is not a day.
QDate fromTyped(const QString& dayMonth);
// typed + " NÃO é data válida."
QString invalidDayMessage(const QString& typed);
QString reversedMessage();

// Days of the reference year, both ends included.
struct Window {
    QDate first;
    QDate last;
};
// `days` before and after `today` by day and month: two windows when they
// cross the year's end (on 5 January, from 21 December to 20 January).
QList<Window> around(const QDate& today, int days);
// A month (1-12) of the reference year, or the whole year (0).
Window month(int month);
// The condition that `Data` lies in the windows.
SqlCondition condition(const QList<Window>& windows);

}  // namespace commemorations
