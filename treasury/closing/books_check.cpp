#include "closing/books_check.h"

#include "data/database.h"
#include "data/money.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSqlQuery>

namespace {

// SQL NULL converts to 0.0, so an empty amount or an empty SUM counts as zero.
Money money(const QVariant& v) {
    return Money::fromDouble(v.toDouble());
}

// Sum of one amount column per (period, department) of the rows dated inside
// each period, read in one pass.
using Sums = QHash<QPair<int, int>, Money>;

// The query must return period, department and amount in that order and hold one placeholder,
// which is bound to true. Rows come ungrouped and are added up here.
Sums sumsByPeriodAndDepartment(Database& db, const QString& sql) {
    Sums out;
    QSqlQuery q = db.exec(sql, {true});
    while (q.next())
        out[{q.value(0).toInt(), q.value(1).toInt()}] += money(q.value(2));
    return out;
}

QString amount(Money m) {
    return m.format();
}

}  // namespace

QStringList checkBooks(Database& db) {
    QStringList problems;

    // Closed and open cash periods.
    struct CashRow {
        int period;
        bool closed;
        Money opening, credits, debits, closing;
    };
    QMap<int, CashRow> cash;
    {
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT CdPeriodo, Ok, SaldoIni, Creditos, Debitos, SaldoFim FROM CaixaFech"));
        while (q.next()) {
            const int p = q.value(0).toInt();
            if (cash.contains(p))
                problems << QStringLiteral("Período %1 tem mais de uma linha em CaixaFech").arg(p);
            cash.insert(p, {p, q.value(1).toBool(), money(q.value(2)), money(q.value(3)),
                            money(q.value(4)), money(q.value(5))});
        }
    }

    // Totals dated in each period (every entry with a date, waiting or confirmed).
    const QString inPeriod = QStringLiteral(
        " FROM %1 e JOIN Periodo p ON e.Data >= p.DataIni AND e.Data <= p.DataFim"
        " WHERE e.Baixa IS NOT NULL");
    QHash<int, Money> creditTotals, debitTotals;
    {
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT p.Cod, ") +
                    db.dialect().sumUnits(QStringLiteral("e.Credito"), ColType::Double) +
                    inPeriod.arg(QStringLiteral("Creditos")) + QStringLiteral(" GROUP BY p.Cod"));
        while (q.next())
            creditTotals[q.value(0).toInt()] +=
                Dialect::unitsAt(q, 1, QStringLiteral("O total dos créditos"));
        QSqlQuery d =
            db.exec(QStringLiteral("SELECT p.Cod, ") +
                    db.dialect().sumUnits(QStringLiteral("e.Debito"), ColType::Double) +
                    inPeriod.arg(QStringLiteral("Debitos")) + QStringLiteral(" GROUP BY p.Cod"));
        while (d.next())
            debitTotals[d.value(0).toInt()] +=
                Dialect::unitsAt(d, 1, QStringLiteral("O total dos débitos"));
    }

    for (const CashRow& r : cash) {
        if (!r.closed)
            continue;
        if (r.closing != r.opening + r.credits - r.debits)
            problems << QStringLiteral("Período %1: SaldoFim %2 difere de %3 + %4 - %5")
                            .arg(r.period)
                            .arg(amount(r.closing), amount(r.opening), amount(r.credits),
                                 amount(r.debits));
        if (r.credits != creditTotals.value(r.period))
            problems << QStringLiteral(
                            "Período %1: Creditos %2, mas os créditos do período somam %3")
                            .arg(r.period)
                            .arg(amount(r.credits), amount(creditTotals.value(r.period)));
        if (r.debits != debitTotals.value(r.period))
            problems << QStringLiteral("Período %1: Debitos %2, mas os débitos do período somam %3")
                            .arg(r.period)
                            .arg(amount(r.debits), amount(debitTotals.value(r.period)));
        const auto next = cash.constFind(r.period + 1);
        if (next == cash.constEnd())
            problems
                << QStringLiteral("Período %1 fechado sem o período seguinte aberto").arg(r.period);
        else if (next->opening != r.closing)
            problems << QStringLiteral("Período %1 abre com %2, mas o anterior fechou com %3")
                            .arg(r.period + 1)
                            .arg(amount(next->opening), amount(r.closing));
    }

    // Department balances.
    struct DeptRow {
        Money opening, in, out, transIn, transOut;
        Money closing() const { return opening + in - out + transIn - transOut; }
    };
    QHash<QPair<int, int>, DeptRow> depts;
    {
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT CdPeriodo, CdDepart, SaldoIni, Entradas, Saidas, TransCred, TransDebi "
            "FROM DepartSaldo"));
        while (q.next()) {
            const QPair<int, int> key{q.value(0).toInt(), q.value(1).toInt()};
            if (depts.contains(key))
                problems << QStringLiteral("Departamento %1 tem mais de um saldo no período %2")
                                .arg(key.second)
                                .arg(key.first);
            depts.insert(key, {money(q.value(2)), money(q.value(3)), money(q.value(4)),
                               money(q.value(5)), money(q.value(6))});
        }
    }

    const QString confirmed = QStringLiteral(
        "SELECT p.Cod, e.CdDepart, e.%2 FROM %1 e JOIN Periodo p "
        "ON e.Data >= p.DataIni AND e.Data <= p.DataFim WHERE e.Baixa = ?");
    Sums in, out;
    {
        QSqlQuery q =
            db.exec(confirmed.arg(QStringLiteral("Creditos"), QStringLiteral("Credito")), {true});
        while (q.next())
            in[{q.value(0).toInt(), q.value(1).toInt()}] += money(q.value(2));
        QSqlQuery d =
            db.exec(confirmed.arg(QStringLiteral("Debitos"), QStringLiteral("Debito")), {true});
        while (d.next())
            out[{d.value(0).toInt(), d.value(1).toInt()}] += money(d.value(2));
    }
    // Only applied transfers are in the balances.
    const Sums transIn = sumsByPeriodAndDepartment(
        db, QStringLiteral("SELECT CdPeriodo, CdDepCred, Valor FROM DepartTrans WHERE Blz = ?"));
    const Sums transOut = sumsByPeriodAndDepartment(
        db, QStringLiteral("SELECT CdPeriodo, CdDepDebi, Valor FROM DepartTrans WHERE Blz = ?"));

    const auto compare = [&](const Sums& sums, Money DeptRow::*member, const QString& column) {
        for (auto it = sums.constBegin(); it != sums.constEnd(); ++it) {
            const auto d = depts.constFind(it.key());
            const Money have = d == depts.constEnd() ? Money() : (*d).*member;
            if (have != it.value())
                problems << QStringLiteral(
                                "Departamento %1, período %2: %3 %4, mas os lançamentos somam %5")
                                .arg(it.key().second)
                                .arg(it.key().first)
                                .arg(column, amount(have), amount(it.value()));
        }
        for (auto d = depts.constBegin(); d != depts.constEnd(); ++d)
            if (!sums.contains(d.key()) && !((*d).*member).isZero())
                problems << QStringLiteral("Departamento %1, período %2: %3 %4 sem lançamentos")
                                .arg(d.key().second)
                                .arg(d.key().first)
                                .arg(column, amount((*d).*member));
    };
    compare(in, &DeptRow::in, QStringLiteral("Entradas"));
    compare(out, &DeptRow::out, QStringLiteral("Saidas"));
    compare(transIn, &DeptRow::transIn, QStringLiteral("TransCred"));
    compare(transOut, &DeptRow::transOut, QStringLiteral("TransDebi"));

    // Carried balances, both ways: every closing balance of a closed period
    // reaches the next period, and no department starts a period after a
    // closed one with money that did not come from there.
    for (auto d = depts.constBegin(); d != depts.constEnd(); ++d) {
        const int period = d.key().first;
        const int department = d.key().second;
        const auto closed = cash.constFind(period);
        if (closed != cash.constEnd() && closed->closed) {
            const auto next = depts.constFind({period + 1, department});
            if (next == depts.constEnd())
                problems << QStringLiteral(
                                "Departamento %1: saldo do período %2 não foi levado ao seguinte")
                                .arg(department)
                                .arg(period);
            else if (next->opening != d->closing())
                problems << QStringLiteral(
                                "Departamento %1: período %2 abre com %3, mas o "
                                "anterior fechou com %4")
                                .arg(department)
                                .arg(period + 1)
                                .arg(amount(next->opening), amount(d->closing()));
        }
        const auto previous = cash.constFind(period - 1);
        if (previous != cash.constEnd() && previous->closed &&
            !depts.contains({period - 1, department}) && !d->opening.isZero())
            problems << QStringLiteral(
                            "Departamento %1: período %2 abre com %3 sem saldo no "
                            "período anterior")
                            .arg(department)
                            .arg(period)
                            .arg(amount(d->opening));
    }
    return problems;
}
