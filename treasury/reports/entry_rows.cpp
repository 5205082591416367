/*
 * Turns an EntryRows into a Select over one table and opens it as a Dataset. The lines without a
 * condition match no row; openEntries uses the overload that puts the condition in the Where line.
 * Table and column names are pasted into the text, while the condition's values go as parameters.
 */
#include "reports/entry_rows.h"

#include "data/dataset.h"
#include "data/dialect.h"

// Each clause is one appended line, since kWhereLine and kOrderLine are positions: Select 0, From
// 1, Where 2, Order 3.
SqlLines EntryRows::lines() const {
    QString select = QStringLiteral("Select t.*");
    for (const Name& n : names)
        select +=
            QStringLiteral(", ") + nameOf(n.registry, n.code) + QStringLiteral(" as ") + n.field;
    SqlLines l;
    l.append(select);
    l.append(QStringLiteral("From %1 t").arg(table));
    l.append(QStringLiteral("Where 1 = 0"));
    l.append(order.isEmpty() ? QStringLiteral("Order by t.Cod") : order);
    return l;
}

SqlLines EntryRows::lines(const SqlCondition& where) const {
    SqlLines l = lines();
    l.setLine(kWhereLine, where.whereLine());
    return l;
}

// An entry whose code has no register row is kept, with a null name.
QString EntryRows::nameOf(const QString& registry, const QString& code) {
    return QStringLiteral("(Select r.Nome From %1 r Where r.Cod = t.%2)").arg(registry, code);
}

QString EntryRows::sortedNameOf(const QString& registry, const QString& code) {
    return Dialect::fold(QStringLiteral("coalesce(%1, '')").arg(nameOf(registry, code)));
}

std::unique_ptr<Dataset> openEntries(Database& db, const EntryRows& rows,
                                     const SqlCondition& where) {
    auto data = std::make_unique<Dataset>(db);
    data->sql().setLines(rows.lines(where).lines());
    data->setParams(where.params);
    // The table's own columns keep its types (dates as dates on both engines).
    data->setUpdateTable(rows.table);
    data->open();
    return data;
}
