#pragma once

#include "query/sql_condition.h"

#include <QDate>
#include <QString>

// A range of days chosen on a screen: a month, a whole year, or two typed
// dates of which either may be empty. Both ends are included; the condition
// is written half-open (`>= first and < last + 1 day`) so that a column
// holding a date with a time of day is still found on the last day.
struct DateRange {
    QDate first;  // null: no lower bound
    QDate last;   // null: no upper bound

    bool isOpen() const { return first.isNull() && last.isNull(); }
    // False when both ends are set and the last is before the first.
    bool isOrdered() const { return first.isNull() || last.isNull() || first <= last; }
    bool contains(const QDate& day) const;

    // The condition on a date column; empty when both ends are empty.
    SqlCondition condition(const QString& column) const;

    static DateRange month(int year, int month);
    static DateRange year(int year);
    // "01/03/2013 a 31/03/2013", an empty end shown as "..." .
    QString describe(const QString& separator = QStringLiteral(" a ")) const;
};

// A date typed by the user as "dd/MM/yyyy": null when the text is empty or
// holds only the mask's blanks; `ok` false when it is not a real day.
QDate parseTypedDate(const QString& text, bool* ok);
