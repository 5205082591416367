/*
 * Defines what the expense summaries ask of the database: grouped totals of Debitos, the debit
 * rows themselves, and the credit and debit sums for the balance. The builders run nothing;
 * totals() alone reads the database, with the condition that ClosedEntries builds from its days
 * and two codes.
 */
#include "reports/expense_summary.h"

#include "reports/report_filters.h"

SqlCondition ClosedEntries::condition() const {
    return reportfilter::codeIs(QStringLiteral("CdCongreg"), congregation)
        .andAlso(reportfilter::codeIs(QStringLiteral("CdDepart"), department))
        .andAlso(reportfilter::closedIn(days));
}

namespace expensesummary {

GroupedQuery byGroup() {
    return GroupedQuery::of(QStringLiteral("Debitos"), QStringLiteral("Debito"),
                            QStringLiteral("CdDesp1"), QStringLiteral("Desp1"))
        .inNameOrder();
}

GroupedQuery byItem() {
    return GroupedQuery::of(QStringLiteral("Debitos"), QStringLiteral("Debito"),
                            QStringLiteral("CdDesp2"), QStringLiteral("Desp2"))
        .inNameOrder();
}

// Only the outer columns are added to a copy of byItem(), so byName stays set and groups as well
// as items sort by name.
GroupedQuery byItemWithinGroup() {
    return byItem().within(QStringLiteral("CdDesp1"), QStringLiteral("Desp1"));
}

EntryRows debits(bool byItem) {
    EntryRows rows;
    rows.table = QStringLiteral("Debitos");
    rows.names = {
        {QStringLiteral("Despesa"), QStringLiteral("CdDesp1"), QStringLiteral("Desp1")},
        {QStringLiteral("SubDespesa"), QStringLiteral("CdDesp2"), QStringLiteral("Desp2")}};
    // The codes follow their names so that groups or items of the same name stay apart. Without
    // byItem a group's entries run by date, whatever their item.
    rows.order =
        QStringLiteral("Order by ") +
        EntryRows::sortedNameOf(QStringLiteral("Desp1"), QStringLiteral("CdDesp1")) +
        QStringLiteral(", t.CdDesp1, ") +
        (byItem ? EntryRows::sortedNameOf(QStringLiteral("Desp2"), QStringLiteral("CdDesp2")) +
                      QStringLiteral(", t.CdDesp2, ")
                : QString()) +
        QStringLiteral("t.Data, t.Cod");
    return rows;
}

// One condition filters both tables, so each needs the columns it names. A side with no matching
// entry sums to zero.
Totals totals(Database& db, const ClosedEntries& filter) {
    const SqlCondition where = filter.condition();
    return {entriesSum(db, QStringLiteral("Creditos"), QStringLiteral("Credito"), where),
            entriesSum(db, QStringLiteral("Debitos"), QStringLiteral("Debito"), where)};
}

QString filterLine(const QString& congregation, const QString& department) {
    return QStringLiteral("Congregação: ") +
           (congregation.isEmpty() ? QStringLiteral("Todas") : congregation) +
           QStringLiteral(" / ") + QStringLiteral("Departamento: ") +
           (department.isEmpty() ? QStringLiteral("Todos") : department);
}

}  // namespace expensesummary
