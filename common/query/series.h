#pragma once

#include <QDate>
#include <QList>

// Dates of a series of instalments, dues or tasks. The k-th date is always
// counted from the first one, so a series that starts on the 31st keeps the
// 31st wherever the month has one (31 January, 29 February, 31 March in a
// leap year) and never drifts to the 28th.
//
// k = 0 is the first date itself.
QDate monthSeriesDate(const QDate& first, int k, int everyMonths = 1);
QDate weekSeriesDate(const QDate& first, int k, int everyWeeks = 1);
QDate daySeriesDate(const QDate& first, int k, int everyDays);
QDate yearSeriesDate(const QDate& first, int k, int everyYears = 1);

// The first `count` dates of a monthly series.
QList<QDate> monthSeries(const QDate& first, int count, int everyMonths = 1);
