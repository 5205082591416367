#pragma once

#include "query/date_range.h"

#include <QDate>
#include <QString>

// Ages as people count them: a member is 30 from the 30th birthday on. A
// birthday on 29 February is reached on 1 March in the years without one.
// The age searches, the ages shown and the age calculator all count this way,
// so that a member found "from 30 to 30" shows 30.
namespace memberage {

// Whole years from `birth` to `today`; 0 for an empty birth date or one
// after today.
int calendarAge(const QDate& birth, const QDate& today);

// The birth dates of the members aged from `minAge` to `maxAge` on `today`,
// both included. Negative ages count as 0; a minimum above the maximum
// gives a range no date lies in.
DateRange birthRange(int minAge, int maxAge, const QDate& today);

// The age calculator ("Qual é a idade?"): years, months and days from the
// date to today, and the whole months and days in all.
struct Breakdown {
    int years = 0;
    int months = 0;
    int days = 0;
    int totalMonths = 0;
    qint64 totalDays = 0;
};
Breakdown breakdown(const QDate& birth, const QDate& today);
// "1 ano, 0 meses e 0 dias = (12 meses ou 365 dias)".
QString describe(const Breakdown& b);

QString invalidDateMessage();  // "Data Inválida!"
QString futureDateMessage();   // "Impossível realizar cálculo! Data > que a data atual!"

}  // namespace memberage
