#pragma once

#include "query/date_range.h"
#include "query/day_month_key.h"
#include "query/sql_condition.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

// The choices of a query screen by the names they were declared under, as
// the condition reads them. Asking for a name that was not declared, or for
// a value the choice does not have (a date range of a check box), is a fault
// of the program and throws std::logic_error.
class QueryChoices {
public:
    void add(const QString& name, QWidget* widget);
    bool has(const QString& name) const { return widgets_.contains(name); }
    QWidget* widget(const QString& name) const;
    template <class W>
    W* widgetAs(const QString& name) const {
        return qobject_cast<W*>(widget(name));
    }
    QStringList names() const { return order_; }

    // MonthYearPicker, DateRangePicker or CashPeriodPicker: the days chosen.
    // Throws QueryRefusal (the choice named for the focus) when the picker
    // refuses: an empty required end, a final date before the initial one,
    // a month missing from the calendar, no entry chosen.
    DateRange range(const QString& name) const;
    // DayMonthRangePicker: the "MM/DD" window; refusals as above.
    QList<DayMonthKey::KeyRange> dayWindow(const QString& name) const;
    // TextMatchChoice: the condition on `column`; empty when nothing was typed.
    SqlCondition match(const QString& name, const QString& column) const;
    // A check box (QCheckBox) or a check-able group (QGroupBox).
    bool checked(const QString& name) const;
    // A fixed drop-down or a radio group: the entry chosen, 0-based; -1 none.
    int index(const QString& name) const;
    // A LookupChoiceCombo: the chosen row's key; null for none or "Todos".
    QVariant key(const QString& name) const;
    // What the choice shows: the typed text, the entry's caption, the
    // lookup's name, a month picker's "Março - 2024", a date range's
    // "01/03/2013 a 31/03/2013".
    QString text(const QString& name) const;

private:
    QHash<QString, QPointer<QWidget>> widgets_;
    QStringList order_;
};
