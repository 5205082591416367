#include "reports/listing_choices.h"

#include "query/date_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "query/query_choices.h"
#include "query/query_list.h"
#include "query/query_refusal.h"
#include "query/query_screen.h"
#include "reports/grouped_query.h"
#include "ui/desktop.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>

namespace listingchoice {

namespace {

const QString kDates = QStringLiteral("datas");
const QString kMonth = QStringLiteral("mes");

}  // namespace

DateRangePicker* addPlainPeriod(QueryScreen& screen, const QString& reversed) {
    DateRangePicker* dates =
        screen.addDateRange(kDates, QStringLiteral("Data Inicial"), QStringLiteral("Data Final"));
    dates->setMessages({.emptyFirst = QStringLiteral("Qual a data inicial de consulta?"),
                        .emptyLast = QStringLiteral("Qual a data final de consulta?"),
                        .reversed = reversed});
    return dates;
}

// The screen must have a date range under "datas", since the picker found is used directly.
QString plainPeriodText(const QueryChoices& choices) {
    const auto* dates = choices.widgetAs<DateRangePicker>(kDates);
    return QStringLiteral("Período = ") + dates->firstText() + QStringLiteral("  à  ") +
           dates->lastText();
}

MonthPeriod addMonthPeriod(QueryScreen& screen, int year, bool yearKeepsDates, bool spaced) {
    MonthYearPicker* month =
        screen.addMonthYear(kMonth, QStringLiteral("Mês"), QString(), QStringLiteral("Ano"));
    month->setCurrent(year, -1);
    DateRangePicker* dates =
        screen.addDateRange(kDates, QStringLiteral("Data Inicial"), QStringLiteral("Data Final"));
    const QString bang = spaced ? QStringLiteral(" !") : QStringLiteral("!");
    // Empty or no date at all, an end is refused in the same words, once.
    dates->setMessages({.emptyFirst = QStringLiteral("Data Inicial Inválida") + bang,
                        .emptyLast = QStringLiteral("Data Final Inválida") + bang,
                        .reversed = QStringLiteral("Data Inicial Maior que Data Final!"),
                        .reversedKind = Desktop::Kind::Warning,
                        .emptyKind = Desktop::Kind::Warning,
                        .invalidFirst = QStringLiteral("Data Inicial Inválida") + bang,
                        .invalidLast = QStringLiteral("Data Final Inválida") + bang,
                        // The offering listing (its messages spaced) takes any order.
                        .checkOrder = !spaced});
    // Picking a month or a year only fills the dates: the search waits for
    // the button.
    screen.setOnChange(kMonth, QueryScreen::OnChange::Clear);
    screen.setOnChange(kMonth + QStringLiteral("/ano"), yearKeepsDates
                                                            ? QueryScreen::OnChange::Nothing
                                                            : QueryScreen::OnChange::Clear);
    QObject::connect(month, &MonthYearPicker::monthChosen, dates, [month, dates] {
        if (month->month() >= 1)
            dates->setRange(DateRange::month(month->year(), month->month()));
    });
    if (!yearKeepsDates)
        QObject::connect(month, &MonthYearPicker::yearChanged, dates, [month, dates] {
            month->clearMonth();
            dates->clear();
        });
    return {month, dates};
}

// The warning does not stop the search: with today 10 May, a first day of 11 May warns and the
// range is still returned, while 10 May passes silently.
DateRange monthPeriodRange(const QueryChoices& choices, const QDate& today, bool warnAfterToday) {
    const DateRange days = choices.range(kDates);
    if (warnAfterToday && days.first > today)
        desktop().warning(QStringLiteral("Data Inicial Maior que Data de Hoje!"),
                          QGuiApplication::applicationDisplayName());
    return days;
}

QString monthPeriodLabel(const QueryChoices& choices, const QString& prefix) {
    const auto* month = choices.widgetAs<MonthYearPicker>(kMonth);
    const auto* dates = choices.widgetAs<DateRangePicker>(kDates);
    return prefix + QString::number(month->year()) + QStringLiteral(" - ") + month->periodWord() +
           QStringLiteral(" - ") + dates->firstText() + QStringLiteral(" - ") + dates->lastText();
}

// A grouped list: code, name and total of each line.
QueryList* addGroupedList(QueryScreen& screen, const QString& name, const GroupedQuery& query,
                          const QString& page, const QString& nameCaption,
                          const QString& totalCaption) {
    QueryList* list = screen.addList(name, query.lines(), page);
    // The positions must be those of GroupedQuery, whose Order line is 4; in EntryRows it is 3.
    list->setConditionLines(GroupedQuery::kWhereLine, GroupedQuery::kOrderLine);
    list->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), nameCaption, 280)
        .column(QStringLiteral("Total"), totalCaption, 110, QStringLiteral(",0.00"))
        .setCounterVisible(false);
    return list;
}

// A lookup drop-down with its "!!" button that empties it (all).
LookupChoiceCombo* addClearableLookup(QueryScreen& screen, const QString& name,
                                      const QString& caption, const QString& table,
                                      const QString& button) {
    LookupChoiceCombo* combo =
        screen.addLookup(name, caption, table, QStringLiteral("Cod"), QStringLiteral("Nome"));
    auto* clear = new QPushButton(button, &screen);
    clear->setObjectName(name + QStringLiteral("Limpa"));
    // Neither Enter in a dialog nor the Tab key reaches the button, so it stays out of the way of
    // keyboard entry.
    clear->setAutoDefault(false);
    clear->setMaximumWidth(32);
    clear->setFocusPolicy(Qt::NoFocus);
    // Rows already listed belong to the former choice, so they go together with it.
    QObject::connect(clear, &QPushButton::clicked, combo, [&screen, combo] {
        combo->clearChoice();
        screen.clearLists();
    });
    screen.addChoiceWidget(clear);
    return combo;
}

}  // namespace listingchoice
