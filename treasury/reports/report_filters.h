#pragma once

#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The conditions the summaries and listings put on the cash book's entries.
// Every value travels bound; column names are the program's own.
namespace reportfilter {

// Entries of months already closed (Baixa = True) dated within the days.
SqlCondition closedIn(const DateRange& days);
// Every entry dated within the days, waiting or confirmed. A free entry
// row has no date, so it never comes in.
SqlCondition datedIn(const DateRange& days);
// `column = key`; nothing when no key is chosen (null or 0: "all").
SqlCondition codeIs(const QString& column, const QVariant& key);

// A reference month typed as "mm/yyyy"; month 0 stands for the whole year.
struct ReferenceMonth {
    int month = 0;  // 1..12, 0 the twelve months of the year
    int year = 0;
};
// Nothing when the text names no month ("13/2024", "__/____"); "00/2024" is
// the whole year.
std::optional<ReferenceMonth> parseReferenceMonth(const QString& text);
// `MesRef` of one month, or of each of the twelve months of the year. The
// months are listed one by one, so "05/2019" never falls inside 2024 as it
// would in a comparison of the texts.
SqlCondition referenceMonthIs(const ReferenceMonth& month);

// "Período = 01/03/2024  à  31/03/2024", the dates as typed.
QString periodText(const QString& first, const QString& last);
QString periodText(const QDate& first, const QDate& last);

}  // namespace reportfilter
