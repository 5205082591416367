#pragma once

#include "query/date_range.h"

#include <QString>

#include <optional>

class Database;

// Where a program keeps its calendar of months: one row per month with its
// first and last day (the treasury's `Periodo`: `DataIni`, `DataFim`). The
// names are the program's own constants, never anything typed.
struct CalendarTable {
    QString table;
    QString firstDayColumn;
    QString lastDayColumn;
};

// The days of a month as the calendar has them: the row whose first day is
// the first of that month. Nothing when the calendar has no such month (the
// caller refuses the search; it never falls back on another month's days).
std::optional<DateRange> calendarMonth(Database& db, const CalendarTable& calendar, int year,
                                       int month);

// "Período não encontrado no calendário!"
QString calendarMonthMissingMessage();
