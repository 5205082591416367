/*
 * Prepares Pgto datasets for the screens and builds the parts of the period query. Both open
 * functions close the dataset, set table, filter, order and write condition, and open it last. The
 * query functions all take the same paid flag and must be given the same value, so that condition,
 * order and heading speak of the same date.
 */
#include "payables/payables_lists.h"

#include "data/dataset.h"
#include "payables/payable_rules.h"
#include "payables/payment_rules.h"

namespace payables {

void openEntryList(Dataset& list, bool paid) {
    list.close();
    list.setTable(QStringLiteral("Pgto"));
    list.setFilter(QStringLiteral("PgtoOk = ?"), {paid});
    list.setOrder(QStringLiteral("DataVcto"));
    // Stays on unpaid rows even when paid is true; no row of the paid list meets it, which is what
    // makes that list read-only.
    list.setWriteCondition(QStringLiteral("PgtoOk = ?"), {false});
    // Puts each row through the payable rules before it is posted.
    list.beforePost = [](Dataset& row) { beforeWrite(row); };
    list.open();
}

void openPaymentList(Dataset& list) {
    list.close();
    list.setTable(QStringLiteral("Pgto"));
    list.setFilter(QStringLiteral("PgtoOk = ?"), {false});
    list.setOrder(QStringLiteral("DataVcto"));
    list.setWriteCondition(QStringLiteral("PgtoOk = ?"), {false});
    // Calculated and lookup fields are declared before open().
    list.addCalculated(QStringLiteral("To_tal"), ColType::Double, QStringLiteral("Total"));
    list.addKeyLookup(QStringLiteral("k_Depart"), QStringLiteral("CdDepartamento"),
                      QStringLiteral("Depart"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    list.addKeyLookup(QStringLiteral("k_Congreg"), QStringLiteral("CdCongreg"),
                      QStringLiteral("Congreg"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    list.addKeyLookup(QStringLiteral("k_ForPagto"), QStringLiteral("CdForPgto"),
                      QStringLiteral("FormaPgto"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    list.setDisplayFormat(QStringLiteral("To_tal"), QStringLiteral(",0.00"));
    // Worked out per row, with nulls as zero: Valor 100, Juros 5 and Desconto 2 give 103.
    list.calcFields = [](Dataset& row) {
        row.setCalculated(QStringLiteral("To_tal"),
                          payments::dueAmount(row.value(QStringLiteral("Valor")),
                                              row.value(QStringLiteral("Juros")),
                                              row.value(QStringLiteral("Desconto")))
                              .toDouble());
    };
    list.open();
}

SqlCondition queryCondition(bool paid, const DateRange& days) {
    const QString column = paid ? QStringLiteral("DataPgto") : QStringLiteral("DataVcto");
    return days.condition(column).andAlso(SqlCondition::equals(QStringLiteral("PgtoOk"), paid));
}

QString queryOrder(bool paid) {
    return paid ? QStringLiteral("Order by DataPgto") : QStringLiteral("Order by DataVcto");
}

QString queryDescription(bool paid, const QString& period) {
    return (paid ? QStringLiteral("Contas Pagas = ") : QStringLiteral("Contas Abertas = ")) +
           period;
}

}  // namespace payables
