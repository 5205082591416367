/*
 * Filters the expense items by group and opens them again; a null group counts as code 0, matched
 * without the Ativo condition.
 */
#include "cashbook/expense_items.h"

#include "data/dataset.h"

void narrowExpenseItems(Dataset& items, const QVariant& group, bool narrow) {
    const int code = group.isNull() ? 0 : group.toInt();
    if (!narrow)
        items.setFilter(QString());
    else if (code != 0)
        items.setFilter(QStringLiteral("CdDesp1 = ? AND Ativo = ?"), {code, true});
    else
        items.setFilter(QStringLiteral("CdDesp1 = ?"), {0});
    items.open();
}
