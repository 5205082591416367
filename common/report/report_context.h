#pragma once

#include "data/money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class ReportSource;

// Where a band is being printed: its row, the page, the counts and the rows
// its totals add up. Computed items receive it.
struct ReportContext {
    // The rows the band prints from (a sub-detail's own rows inside a sub-detail).
    const ReportSource* source = nullptr;
    int row = -1;
    // The report's main rows and the current one.
    const ReportSource* masterSource = nullptr;
    int masterRow = -1;
    // Rows that totals in this band add up: the group in a group footer,
    // every row in the summary.
    const ReportSource* scopeSource = nullptr;
    int scopeFirst = 0;
    int scopeLast = -1;

    int pageNumber = 0;
    int pageCount = 0;
    int recordCount = 0;   // detail lines of the whole report
    int detailNumber = 0;  // detail lines printed up to here
    QDateTime printedAt;

    QVariant value(const QString& field) const;
    QVariant masterValue(const QString& field) const;
    // Sum of a field over the scope, in the four-decimal fixed point.
    Money sum(const QString& field) const;
    // Rows in the scope; with a field, the rows where it is filled.
    int count(const QString& field = QString()) const;
};
