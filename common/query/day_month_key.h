#pragma once

#include "query/sql_condition.h"

#include <QDate>
#include <QList>
#include <QString>

// Birthdays and commemorative dates are kept as the text "MM/DD" (`DiaAniv`),
// so that text order is calendar order within a year. Days are read on a
// leap reference year, so 29 February is a valid key.
namespace DayMonthKey {

constexpr int kReferenceYear = 2000;  // a leap year

// "MM/DD" of a date; empty for a null date (an emptied birth date clears its key).
QString fromDate(const QDate& date);
// A day and month typed as "dd/mm" (mask blanks allowed around): its key, or
// an empty text when it is not a day of the reference year.
QString fromTyped(const QString& dayMonth);
// The day of the reference year of a key; null when the key is not valid.
QDate referenceDate(const QString& key);

// A window of keys from `firstKey` to `lastKey`, both included. When the
// first comes after the last, the window crosses the year's end and is two
// ranges ("12/20".."12/31" and "01/01".."01/10").
struct KeyRange {
    QString first;
    QString last;
};
QList<KeyRange> window(const QString& firstKey, const QString& lastKey);
// The days from `from` to `to` (at most a year apart) as key ranges.
QList<KeyRange> window(const QDate& from, const QDate& to);

// The condition that a key column lies in the window.
SqlCondition condition(const QString& column, const QList<KeyRange>& ranges);

}  // namespace DayMonthKey
