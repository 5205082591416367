#include "reports/congregation_balance.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"
#include "reports/report_filters.h"

#include <QSqlQuery>

namespace congregationbalance {

SqlLines lines(bool byField) {
    // Credits and debits become one column each of the same rows, added up
    // per congregation; the names are joined afterwards.
    SqlLines l;
    l.append(
        QStringLiteral(
            "Select g.Cod, n.Nome, g.VrCred, g.VrDeb, n.CdCampo, f.Nome as Campo From (Select Cod, "
            "%1 as VrCred, %2 as VrDeb From (Select CdCongreg as Cod, Data, Credito "
            "as VrCred, 0 as VrDeb From Creditos Union All Select CdCongreg, Data, 0, Debito From "
            "Debitos) u")
            .arg(Dialect::sumAmount(QStringLiteral("VrCred")),
                 Dialect::sumAmount(QStringLiteral("VrDeb"))));
    l.append(QStringLiteral("Where 1 = 0"));
    l.append(
        QStringLiteral("Group by Cod) g Left Join Congreg n on n.Cod = g.Cod Left Join "
                       "Campo f on f.Cod = n.CdCampo"));
    l.append(byField ? QStringLiteral("Order by ") +
                           Dialect::fold(QStringLiteral("coalesce(f.Nome, '')")) +
                           QStringLiteral(", coalesce(n.CdCampo, 0), g.Cod")
                     : QStringLiteral("Order by g.Cod"));
    return l;
}

SqlLines fieldLines() {
    // The codes come from Congreg, and the left join keeps a code that has no row in Campo, with a
    // null name.
    return {QStringLiteral("Select f.CdCampo as Cod, c.Nome From (Select Distinct CdCampo From "
                           "Congreg) f"),
            QStringLiteral("Left Join Campo c on c.Cod = f.CdCampo"), QStringLiteral("Where 1 = 1"),
            QStringLiteral("Order by ") + Dialect::fold(QStringLiteral("coalesce(c.Nome, '')")) +
                QStringLiteral(", f.CdCampo")};
}

SqlCondition ofField(const QVariant& field) {
    return SqlCondition(QStringLiteral("CdCongreg in (Select Cod From Congreg Where CdCampo = ?)"),
                        {field.toInt()});
}

SqlCondition entriesOf(const DateRange& days) {
    return reportfilter::datedIn(days);
}

QList<Line> read(Database& db, const DateRange& days, bool byField) {
    SqlLines l = lines(byField);
    const SqlCondition where = entriesOf(days);
    l.setLine(kWhereLine, where.whereLine());
    QSqlQuery q = db.exec(l.text(), where.params);
    QList<Line> out;
    while (q.next()) {
        // Values are taken by position, so this must follow the column order of the Select in
        // lines().
        Line line;
        line.congregation = q.value(0).toInt();
        line.name = q.value(1).toString();
        line.credits = Money::fromDouble(q.value(2).toDouble());
        line.debits = Money::fromDouble(q.value(3).toDouble());
        line.field = q.value(4).toInt();
        line.fieldName = q.value(5).toString();
        out.append(line);
    }
    return out;
}

QVariant percent(Money debits, Money credits) {
    if (debits <= Money() || credits <= Money())
        return {};
    return debits.toDouble() / credits.toDouble() * 100.0;
}

QString percentText(Money debits, Money credits) {
    const QVariant p = percent(debits, credits);
    if (p.isNull())
        return QString();
    // Money's format is borrowed for the decimals: debits of 50 against credits of 200 give 25,
    // shown as "25,00 %".
    return Money::fromDouble(p.toDouble()).format() + QStringLiteral(" %");
}

void declareComputed(Dataset& rows) {
    rows.addCalculated(QStringLiteral("k_Saldo"), ColType::Double, QStringLiteral("Saldo"));
    // Text, not a number, because it holds the finished string with its sign, or an empty one.
    rows.addCalculated(QStringLiteral("k_PorCent"), ColType::Text, QStringLiteral("%%%"));
    rows.calcFields = [](Dataset& d) {
        const Money credits = Money::fromDouble(d.asDouble(QStringLiteral("VrCred")));
        const Money debits = Money::fromDouble(d.asDouble(QStringLiteral("VrDeb")));
        d.setCalculated(QStringLiteral("k_Saldo"), (credits - debits).toDouble());
        d.setCalculated(QStringLiteral("k_PorCent"), percentText(debits, credits));
    };
}

Money openingBalanceOn(Database& db, const QDate& day) {
    return Money::fromDouble(
        db.scalar(QStringLiteral("Select c.SaldoIni From CaixaFech c Join Periodo p on p.Cod = "
                                 "c.CdPeriodo Where p.DataIni = ?"),
                  {day})
            .toDouble());
}

Totals totals(const QList<Line>& lines, Money opening) {
    Totals t;
    // The opening balance counts in balance() but not in the percentage.
    t.opening = opening;
    for (const Line& l : lines) {
        t.credits += l.credits;
        t.debits += l.debits;
    }
    return t;
}

}  // namespace congregationbalance
