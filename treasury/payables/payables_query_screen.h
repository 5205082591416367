#pragma once

#include "query/query_screen.h"

class DateRangePicker;
class MonthYearPicker;
class TTab;

// "Consulta Agenda de Pagamentos": the payables paid in a month, a year or
// between two dates ("Contas Pagas", by payment date), or those still open
// that fall due in it ("Contas Abertas", by due date), with their total and
// the report "Consulta de Pagamentos".
class TFPgtoCons : public QueryScreen {
    Q_OBJECT
public:
    explicit TFPgtoCons(TTab& tab, QWidget* parent = nullptr);
    static QString caption();

    MonthYearPicker* month() const { return month_; }
    DateRangePicker* dates() const { return dates_; }

private:
    bool paidChosen(const QueryChoices& c) const;

    MonthYearPicker* month_;
    DateRangePicker* dates_;
};

void openPayablesQueryScreen(TTab& tab, QWidget* parent);
