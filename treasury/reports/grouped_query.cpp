#include "reports/grouped_query.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"

#include <QSqlQuery>

namespace {

// A code without a register row (its name null) sorts first on both engines.
QString nameOrder(const QString& alias, const QString& code, bool byName) {
    // The code follows the name so that codes sharing one name keep a fixed order.
    return byName ? Dialect::fold(QStringLiteral("coalesce(%1.Nome, '')").arg(alias)) +
                        QStringLiteral(", ") + code
                  : code;
}

}  // namespace

SqlLines GroupedQuery::lines() const {
    const bool outer = !outerColumn.isEmpty();
    SqlLines l;
    // The entries are added up first and the names joined afterwards, so a
    // register's columns never meet the condition's.
    l.append(QStringLiteral("Select g.Cod, n.Nome, g.Total") +
             (outer ? QStringLiteral(", g.Grupo, o.Nome as NomeGrupo") : QString()) +
             QStringLiteral(" From (Select %1 as Cod, ").arg(column) +
             (outer ? QStringLiteral("%1 as Grupo, ").arg(outerColumn) : QString()) +
             Dialect::sumAmount(amount) + QStringLiteral(" as Total"));
    l.append(QStringLiteral("From ") + table);
    l.append(QStringLiteral("Where 1 = 0"));
    l.append(
        QStringLiteral("Group by %1").arg(column) +
        (outer ? QStringLiteral(", ") + outerColumn : QString()) +
        QStringLiteral(") g Left Join %1 n on n.Cod = g.Cod").arg(names) +
        (outer ? QStringLiteral(" Left Join %1 o on o.Cod = g.Grupo").arg(outerNames) : QString()));
    QString order = QStringLiteral("Order by ");
    if (outer)
        order += nameOrder(QStringLiteral("o"), QStringLiteral("g.Grupo"), byName) +
                 QStringLiteral(", ");
    order += nameOrder(QStringLiteral("n"), QStringLiteral("g.Cod"), byName);
    l.append(order);
    return l;
}

SqlLines GroupedQuery::lines(const SqlCondition& where) const {
    SqlLines l = lines();
    l.setLine(kWhereLine, where.whereLine());
    return l;
}

QList<GroupTotal> groupTotals(Database& db, const GroupedQuery& query, const SqlCondition& where) {
    const bool outer = !query.outerColumn.isEmpty();
    QSqlQuery q = db.exec(query.lines(where).text(), where.params);
    QList<GroupTotal> rows;
    while (q.next()) {
        // The positions follow the Select in lines(): Cod, Nome, Total, then Grupo and NomeGrupo,
        // which exist only with an outer column. A null code reads as 0.
        GroupTotal t;
        t.code = q.value(0).toInt();
        t.name = q.value(1).toString();
        t.total = Money::fromDouble(q.value(2).toDouble());
        if (outer) {
            t.outerCode = q.value(3).toInt();
            t.outerName = q.value(4).toString();
        }
        rows.append(t);
    }
    return rows;
}

std::unique_ptr<Dataset> openGrouped(Database& db, const GroupedQuery& query,
                                     const SqlCondition& where) {
    auto rows = std::make_unique<Dataset>(db);
    rows->sql().setLines(query.lines(where).lines());
    rows->setParams(where.params);
    rows->open();
    return rows;
}

Money entriesSum(Database& db, const QString& table, const QString& amount,
                 const SqlCondition& where) {
    return Dialect::querySum(db,
                             QStringLiteral("Select %1 From %2 ")
                                     .arg(db.dialect().sumUnits(amount, ColType::Double), table) +
                                 where.whereLine(),
                             where.params, QStringLiteral("O total de %1").arg(table));
}

Money sumOf(const QList<GroupTotal>& rows) {
    Money sum;
    for (const GroupTotal& r : rows)
        sum.addChecked(r.total, QStringLiteral("O total geral"));
    return sum;
}
