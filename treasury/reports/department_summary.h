#pragma once

#include "data/money.h"
#include "data/sql_lines.h"
#include "query/sql_condition.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class Database;
class Dataset;

// The monthly balances of the departments over a year or a range of months,
// read from the department balance rows of the cash periods.
namespace departmentsummary {

// The cash periods searched: codes from `first` to `last`, and how the
// report names them.
struct Span {
    int first = 0;
    int last = 0;
    QString description;  // "Ano: 2024" or "Janeiro/2024 a Março/2024"
};

// The twelve periods from the one starting on 1 January of the year.
// Nothing when the calendar has no period starting that day.
std::optional<Span> yearSpan(Database& db, int year);
// The periods from the one starting on the 1st of the first month to the one
// starting on the 1st of the last month. Nothing when either is missing.
std::optional<Span> monthSpan(Database& db, int firstYear, int firstMonth, int lastYear,
                              int lastMonth);

// "Janeiro" .. "Dezembro".
QString monthName(int month);

// One department's rows (the list): "Select *" over DepartSaldo, ordered by
// period. The Where line is line 2.
SqlLines lines();
SqlCondition rowsOf(const QVariant& department, const Span& span);
// Adds the calculated Saldo (SaldoIni + Entradas - Saidas + TransCred -
// TransDebi, an empty column counting as 0) to a dataset over DepartSaldo.
void declareBalance(Dataset& rows);

// Every department's rows of the span in one query, with the department's
// name in Departamento and the month's in Mes, by department name then period.
std::unique_ptr<Dataset> allDepartments(Database& db, const Span& span);

struct Totals {
    Money entradas;
    Money saidas;
    Money transCred;
    Money transDebi;
};
Totals totals(const Dataset& rows);

}  // namespace departmentsummary
