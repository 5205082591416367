#pragma once

#include "data/money.h"
#include "query/date_range.h"
#include "query/sql_condition.h"
#include "reports/entry_rows.h"
#include "reports/grouped_query.h"

#include <QString>
#include <QVariant>

class Database;

// What the summaries total: the entries of months already closed within the
// days, of one congregation and one department or of all of them.
struct ClosedEntries {
    DateRange days;
    QVariant congregation;  // null: every congregation
    QVariant department;    // null: every department
    SqlCondition condition() const;
};

// The expense summary: closed debits per expense group and per item, with
// the closed credits of the same period and filter for the balance.
namespace expensesummary {

// Debitos per CdDesp1, named after Desp1, in name order.
GroupedQuery byGroup();
// Debitos per CdDesp2, named after Desp2 (add CdDesp1 = ? for one group).
GroupedQuery byItem();
// The items inside their groups, for the "Despesas" report.
GroupedQuery byItemWithinGroup();
// The debits with Despesa (group name) and SubDespesa (item name), by group
// name, then item name (when `byItem`), then date, for the reports that list them.
EntryRows debits(bool byItem = true);

struct Totals {
    Money credits;   // "Total das Entradas:"
    Money expenses;  // "Total das Saídas:"
    Money balance() const { return credits - expenses; }
};
Totals totals(Database& db, const ClosedEntries& filter);

// "Congregação: Sede / Departamento: Todos".
QString filterLine(const QString& congregation, const QString& department);

}  // namespace expensesummary
