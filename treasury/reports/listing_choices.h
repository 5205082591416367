#pragma once

#include "query/date_range.h"

#include <QDate>
#include <QString>

#include <functional>

class DateRangePicker;
class LookupChoiceCombo;
class QueryList;
struct GroupedQuery;
class MonthYearPicker;
class QueryChoices;
class QueryScreen;

// The periods of the listings and summaries, declared on a query screen
// under the choice names "datas" (the two dates) and "mes" (the month picker).
namespace listingchoice {

// "Data Inicial" and "Data Final", both required ("Qual a data inicial de
// consulta?", "Qual a data final de consulta?").
DateRangePicker* addPlainPeriod(QueryScreen& screen, const QString& reversed = QStringLiteral(
                                                         "Data Inicial Maior que Data Final!"));
// "Período = " + first + "  à  " + last, the dates as typed.
QString plainPeriodText(const QueryChoices& choices);

// "Ano" and "Mês" beside "Data Inicial" and "Data Final": choosing a month
// fills the dates with its first and last day; changing the year clears the
// month and the dates unless `yearKeepsDates`. The dates may still be typed.
// `spaced`: the offering listing, which writes its messages with a blank
// before "!" and takes the two dates in any order.
struct MonthPeriod {
    MonthYearPicker* month;
    DateRangePicker* dates;
};
MonthPeriod addMonthPeriod(QueryScreen& screen, int year, bool yearKeepsDates = false,
                           bool spaced = false);
// The days, refused when a date is missing or unreadable ("Data Inicial
// Inválida!") or reversed ("Data Inicial Maior que Data Final!"); a first
// day after today only warns ("Data Inicial Maior que Data de Hoje!").
DateRange monthPeriodRange(const QueryChoices& choices, const QDate& today,
                           bool warnAfterToday = true);
// prefix + year + " - " + month name + " - " + first + " - " + last.
QString monthPeriodLabel(const QueryChoices& choices,
                         const QString& prefix = QStringLiteral("Periodo da Pesquisa:  "));
// A list of a grouped query: code, name and total of each line.
QueryList* addGroupedList(QueryScreen& screen, const QString& name, const GroupedQuery& query,
                          const QString& page, const QString& nameCaption,
                          const QString& totalCaption = QStringLiteral("Valor"));
// A drop-down of a register by name with a button ("!!") that empties it:
// no choice stands for all.
LookupChoiceCombo* addClearableLookup(QueryScreen& screen, const QString& name,
                                      const QString& caption, const QString& table,
                                      const QString& button = QStringLiteral("!!"));

// What the label shows after a search found nothing.
inline QString nothingFoundLabel() {
    return QStringLiteral("? ? ?");
}

}  // namespace listingchoice
